# cv_add_gui_gtest(NAME SOURCES files... [LIBS libs...] [PROPERTIES props...])
# For GoogleTest programs that work windows. Every test run already gets an
# X server of its own (tests/wine/own-display.sh around the Wine runner), so
# this is cv_add_gtest by another name, kept for readability.
function(cv_add_gui_gtest name)
    cv_add_gtest(${name} ${ARGN})
endfunction()

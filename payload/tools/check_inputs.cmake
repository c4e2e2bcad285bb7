# Run by every build before anything is embedded:
#
#   cmake -D INPUTS=DIR -D PYTHON=EXE -D TOOLS=DIR -P check_inputs.cmake
#
# Compares the contents of each input (the links DIR/1 to DIR/11 that
# make_payload_asm.py prepare made) with its digest from the last build,
# DIR/<n>.sha256, and rewrites only the digests that differ. The embed step of
# an input depends on its digest: a file whose bytes changed is embedded again
# whatever its time, size or inode, and a build in which nothing changed
# embeds and links nothing. The tests' header, DIR/payload_inputs.h, comes
# with the digests of the bytes that its figures were taken from,
# DIR/payload_inputs.sha256: where the inputs hold other bytes (configuring
# may have seen bytes that were changed back since), or the header is missing,
# make_payload_asm.py figures first writes both anew from the inputs; if that
# fails, no digest is written, so the next build tries again.

set(changed)
set(figured "")
foreach(number RANGE 1 11)
    set(input "${INPUTS}/${number}")
    if(NOT EXISTS "${input}")
        message(FATAL_ERROR "The payload's input ${input} leads to no file; "
            "configure again to find the files in the payload folder.")
    endif()
    file(SHA256 "${input}" digest)
    string(APPEND figured "${digest}\n")
    set(known "")
    if(EXISTS "${input}.sha256")
        file(READ "${input}.sha256" known)
    endif()
    if(NOT known STREQUAL "${digest}\n")
        list(APPEND changed ${number})
        set(digest_${number} "${digest}")
    endif()
endforeach()

set(header_figured "")
if(EXISTS "${INPUTS}/payload_inputs.sha256")
    file(READ "${INPUTS}/payload_inputs.sha256" header_figured)
endif()
if(NOT header_figured STREQUAL figured OR NOT EXISTS "${INPUTS}/payload_inputs.h")
    execute_process(
        COMMAND "${PYTHON}" -B "${TOOLS}/make_payload_asm.py" figures "${INPUTS}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The tests' figures of the payload could not be written.")
    endif()
endif()
foreach(number IN LISTS changed)
    file(WRITE "${INPUTS}/${number}.sha256" "${digest_${number}}\n")
endforeach()

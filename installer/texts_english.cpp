// The English texts, one per text identifier. The licence parts 6 to 14 are
// joined by the dialog; each ends with an empty line. The file is UTF-8,
// the compiler stores the strings in code page 1252.
#include "text_table.h"

// Entry n is the text of identifier n, so the entries must follow the enum's order. A text spans
// several adjacent literals that the compiler joins into one, and only the comma ends it: a
// missing comma merges two texts and shifts every later entry onto the wrong identifier. An entry
// left out becomes a null pointer, which CopyTextFromTable passes to strlen. GetText refuses any
// text longer than 1023 characters, and the licence sections are the longest. Keep exactly one %s
// in each of the last two entries.
const char* const g_englishTexts[TEXT_COUNT] =
{
    // TEXT_INTRODUCTION
    "This program will install Cantavoria 2.6 (Subversion 02) in your "
    "programdirectory and create a shortcut on the desktop and in the "
    "startmenu.",
    // TEXT_LICENSE_INSTRUCTION
    "License Agreement\r\n"
    "Please read the following License Agreement. You must accept the "
    "terms of this agreement before continuing with the installation.",
    // TEXT_INSTALL_BUTTON
    "Install",
    // TEXT_CANCEL_BUTTON
    "Cancel",
    // TEXT_ACCEPT
    "I accept the agreement",
    // TEXT_DO_NOT_ACCEPT
    "I do not accept the agreement",
    // TEXT_LICENSE_PREAMBLE
    "Cantavoria License\r\n"
    "\r\n"
    "PLEASE READ THIS LICENSE BEFORE INSTALLING CANTAVORIA. BY "
    "INSTALLING, COPYING OR USING THE PROGRAM YOU ACCEPT ALL OF ITS "
    "TERMS. IF YOU DO NOT ACCEPT THEM, STOP THE INSTALLATION NOW.\r\n"
    "\r\n",
    // TEXT_LICENSE_GRANT
    "LICENSE GRANT\r\n"
    "The Licensor grants you a personal, non-exclusive and "
    "non-transferable right to install Cantavoria on computers that "
    "you own or control and to use it to write, arrange and play "
    "music.\r\n"
    "\r\n",
    // TEXT_DISCLAIMER_OF_WARRANTY
    "DISCLAIMER OF WARRANTY\r\n"
    "Cantavoria, its help files and the sample songs are provided as "
    "they are, without any warranty of any kind, whether express or "
    "implied. The Licensor does not promise that the program is fit "
    "for a particular purpose, that it meets your requirements, that "
    "it runs without interruption or errors, or that errors will be "
    "corrected. In particular, the Licensor gives no warranty that "
    "scores, sound output, printed music or files saved with the "
    "program are complete, correct or readable by other programs. You "
    "alone are responsible for choosing the program for your purposes, "
    "for installing and using it and for the results you obtain from "
    "it. Keep backup copies of your songs and other works on a "
    "separate medium. Where the law does not allow warranties to be "
    "excluded, this exclusion applies as far as the law permits, and "
    "any warranty that remains ends ninety days after the installation "
    "of the program.\r\n"
    "\r\n",
    // TEXT_TERMINATION
    "TERMINATION\r\n"
    "This license holds until it ends. It ends at once and without "
    "notice, if you break any of its terms. When it ends, you must "
    "remove Cantavoria and all copies of it.\r\n"
    "\r\n",
    // TEXT_SCOPE_OF_LICENSE_GRANT
    "SCOPE OF LICENSE GRANT\r\n"
    "You may:\r\n"
    "    - install the program on the computers of one household or\r\n"
    "     one workplace for your own use;\r\n"
    "    - make one copy of the installer for safekeeping;\r\n"
    "    - use, share and publish the music you create with it;\r\n"
    "    - print and sell your scores.\r\n"
    "You may not:\r\n"
    "    - rent, lease, sell or lend the program to others;\r\n"
    "    - decompile, disassemble or otherwise reverse engineer the\r\n"
    "     program, except where the law expressly allows it;\r\n"
    "    - remove or alter any notice of the Licensor's rights;\r\n"
    "    - pass off the program's sample songs as songs of your own.\r\n"
    "\r\n",
    // TEXT_TITLE
    "TITLE\r\n"
    "Cantavoria, its help files and its sample songs are the work of "
    "the Licensor and are protected by copyright law. You receive a "
    "copy of the program and the right to use it as this license "
    "describes, but you do not become the owner of the program or of "
    "any copy of it. All rights in the program that this license does "
    "not give to you expressly remain with the Licensor. The music "
    "that you write with Cantavoria is yours, except for any melodies "
    "that you take over from the sample songs.\r\n"
    "\r\n",
    // TEXT_LIMITATION_OF_LIABILITY
    "LIMITATION OF LIABILITY\r\n"
    "The Licensor is not liable for any loss or damage that comes from "
    "installing or using Cantavoria or from being unable to use it. "
    "This covers direct and indirect damage alike, for instance lost "
    "income, lost or damaged songs and other files, time spent on "
    "recovering work, costs of other programs, and harm to other "
    "programs or to the computer. It holds whether the claim is based "
    "on contract, on tort or on any other ground, even if the Licensor "
    "knew that such damage was possible. Where the law does not let "
    "the Licensor exclude its liability entirely, the liability is "
    "limited to the price that you paid for your copy of the program. "
    "The Licensor remains liable where the law does not allow a limit, "
    "in particular for damage caused wilfully or by gross negligence "
    "and for injury to life, body or health. Nothing in this section "
    "limits the rights that you have as a consumer under the law of "
    "your country.\r\n"
    "\r\n",
    // TEXT_HIGH_RISK_ACTIVITIES
    "HIGH RISK ACTIVITIES\r\n"
    "Cantavoria is made for writing and playing music on a personal "
    "computer. It has not been built or tested to control machines, "
    "vehicles, medical equipment, power plants or any other system "
    "whose failure could put people, animals or the environment in "
    "danger, and it must not be used for such purposes. Do not rely on "
    "its sound output or on its timing where a missed or wrong note "
    "could do more harm than spoiling a piece of music, such as for "
    "alarm signals, for the cues on a stage with moving machinery or "
    "for therapy. If you use the program in such a setting anyway, you "
    "do so entirely at your own risk, and the Licensor gives no "
    "warranty of any kind for it.\r\n"
    "\r\n",
    // TEXT_MISCELLANEOUS
    "MISCELLANEOUS\r\n"
    "If a term of this license is invalid, the other terms stay in "
    "force. This license is the entire agreement on Cantavoria.\r\n"
    "\r\n",
    // TEXT_INSTALLATION_SUCCEEDED
    "Cantavoria and it´s shortcuts were successfully installed. You "
    "will find the shortcuts to Cantavoria on your desktop and in the "
    "startmenu.",
    // TEXT_NO_PROGRAM_DIRECTORY
    "Can´t find or create a standart program directory. Installprocess "
    "terminated.",
    // TEXT_NO_PRODUCT_DIRECTORY
    "Can´t find or create the Cantavoriadirectory. Installprocess "
    "terminated.",
    // TEXT_FILE_NOT_WRITTEN
    "Can´t write the file %s. Installprocess terminated.",
    // TEXT_SHORTCUT_NOT_CREATED
    "Can´t create the shortcut %s. Installprocess terminated.",
};

// The German texts, one per text identifier. The licence parts 6 to 14 are
// joined by the dialog; each ends with an empty line. The file is UTF-8,
// the compiler stores the strings in code page 1252.
#include "text_table.h"

// The order must match the English table entry for entry, because ToggleLanguage swaps only the
// table and keeps the identifier. In code page 1252 each umlaut or ß is a single byte, so strlen
// counts it as one character against the limit of 1023. As in the English table, only a comma
// separates two texts, adjacent literals are joined, and an entry left out is a null pointer. The
// texts of identifiers 18 and 19 keep exactly one %s.
const char* const g_germanTexts[TEXT_COUNT] =
{
    // TEXT_INTRODUCTION
    "Dieses Programm installiert Cantavoria 2.6 (Subversion 02) in "
    "Ihrem Programmverzeichnis und erzeugt einen Shortcut auf Ihrem "
    "Desktop und im Startmenü.",
    // TEXT_LICENSE_INSTRUCTION
    "Lizenzvereinbarung\r\n"
    "Lesen Sie sich die folgende Lizenzvereinbarung durch. Sie müssen "
    "allen darin genannten Vereinbarungen zustimmen, bevor Sie mit der "
    "Installation fortfahren.",
    // TEXT_INSTALL_BUTTON
    "Installieren",
    // TEXT_CANCEL_BUTTON
    "Abbruch",
    // TEXT_ACCEPT
    "Ich akzeptiere die Lizenzvereinbarungen",
    // TEXT_DO_NOT_ACCEPT
    "Ich akzeptiere die Lizenzvereinbarungen nicht",
    // TEXT_LICENSE_PREAMBLE
    "Cantavoria Lizenz\r\n"
    "\r\n"
    "BITTE LESEN SIE DIESE LIZENZ, BEVOR SIE CANTAVORIA INSTALLIEREN. "
    "MIT DER INSTALLATION, DEM KOPIEREN ODER DER BENUTZUNG DES "
    "PROGRAMMS ERKLÄREN SIE SICH MIT ALLEN BEDINGUNGEN DIESER LIZENZ "
    "EINVERSTANDEN. WENN SIE DIESEN BEDINGUNGEN NICHT ZUSTIMMEN, "
    "BRECHEN SIE DIE INSTALLATION JETZT AB.\r\n"
    "\r\n",
    // TEXT_LICENSE_GRANT
    "LIZENZ BEINHALTUNGEN\r\n"
    "Der Lizenzgeber räumt Ihnen das persönliche, nicht "
    "ausschließliche und nicht übertragbare Recht ein, Cantavoria auf "
    "Computern zu installieren, die Ihnen gehören, und das Programm "
    "zum Schreiben, Arrangieren und Abspielen Ihrer Musik zu nutzen.\r\n"
    "\r\n",
    // TEXT_DISCLAIMER_OF_WARRANTY
    "GARANTIEAUSSCHLUSS\r\n"
    "Cantavoria, die Hilfedateien und die Beispielsongs werden so "
    "überlassen, wie sie sind, ohne jede ausdrückliche oder "
    "stillschweigende Gewährleistung. Der Lizenzgeber sichert nicht "
    "zu, dass das Programm für einen bestimmten Zweck geeignet ist, "
    "dass es ohne Unterbrechungen oder Fehler läuft oder dass Fehler "
    "je beseitigt werden. Insbesondere übernimmt er keine Gewähr "
    "dafür, dass Partituren, Tonausgabe, gedruckte Noten oder mit dem "
    "Programm gespeicherte Dateien vollständig und richtig sind oder "
    "von anderen Programmen gelesen werden können. Für die Auswahl des "
    "Programms, seine Benutzung und die damit erzielten Ergebnisse "
    "sind allein Sie verantwortlich. Bewahren Sie Sicherungskopien "
    "Ihrer Songs auf einem anderen Datenträger auf. Soweit zwingendes "
    "Recht einen Ausschluss der Gewährleistung nicht zulässt, gilt "
    "dieser Ausschluss im größten erlaubten Umfang, und die "
    "verbleibende Gewährleistung endet neunzig Tage nach der "
    "Installation.\r\n"
    "\r\n",
    // TEXT_TERMINATION
    "BEENDIGUNG\r\n"
    "Diese Lizenz gilt, bis sie beendet wird. Sie endet sofort ohne "
    "Kündigung, wenn Sie gegen eine ihrer Bestimmungen verstoßen. Mit "
    "dem Ende der Lizenz müssen Sie Cantavoria und alle Kopien davon "
    "löschen.\r\n"
    "\r\n",
    // TEXT_SCOPE_OF_LICENSE_GRANT
    "GÜLTIGKEITSBEREICH DER LIZENZ\r\n"
    "Sie dürfen:\r\n"
    "    - das Programm auf den Computern eines Haushalts oder eines\r\n"
    "     Arbeitsplatzes für Ihren eigenen Gebrauch installieren;\r\n"
    "    - eine Kopie des Installationsprogramms zur Sicherung\r\n"
    "     anfertigen;\r\n"
    "    - die Musik, die Sie damit schreiben, nutzen, weitergeben\r\n"
    "     und veröffentlichen;\r\n"
    "    - Ihre Partituren drucken, verbreiten und verkaufen.\r\n"
    "Sie dürfen nicht:\r\n"
    "    - das Programm vermieten, verleihen oder verkaufen;\r\n"
    "    - das Programm dekompilieren, disassemblieren oder auf "
    "andere\r\n"
    "     Weise zurückentwickeln, soweit das Gesetz dies nicht\r\n"
    "     ausdrücklich erlaubt;\r\n"
    "    - Hinweise auf die Rechte des Lizenzgebers entfernen oder\r\n"
    "     ändern;\r\n"
    "    - die Beispielsongs als Ihre eigenen Songs ausgeben.\r\n"
    "\r\n",
    // TEXT_TITLE
    "TITEL\r\n"
    "Cantavoria, die Hilfedateien und die Beispielsongs sind Werke des "
    "Lizenzgebers und urheberrechtlich geschützt. Sie erhalten nur das "
    "Recht, das Programm nach dieser Lizenz zu nutzen, werden aber "
    "nicht sein Eigentümer. Alle nicht ausdrücklich eingeräumten "
    "Rechte bleiben beim Lizenzgeber.\r\n"
    "\r\n",
    // TEXT_LIMITATION_OF_LIABILITY
    "HAFTUNGSAUSSCHLUSS\r\n"
    "Der Lizenzgeber haftet nicht für Schäden, die durch die "
    "Installation oder Benutzung von Cantavoria oder durch die "
    "Unmöglichkeit, es zu benutzen, entstehen, gleich ob unmittelbar "
    "oder mittelbar, etwa entgangene Gewinne, verlorene oder "
    "beschädigte Songs oder andere Dateien. Dies gilt für Ansprüche "
    "aus Vertrag und jedem anderen Rechtsgrund. Soweit die Haftung "
    "nicht ganz ausgeschlossen werden kann, ist sie auf den Preis "
    "begrenzt, den Sie für das Programm entrichtet haben. Unberührt "
    "bleibt die Haftung für Vorsatz, grobe Fahrlässigkeit und "
    "Verletzung von Leben, Körper oder Gesundheit.\r\n"
    "\r\n",
    // TEXT_HIGH_RISK_ACTIVITIES
    "UMGEBUNGEN MIT HOHEM RISIKO\r\n"
    "Cantavoria ist zum Schreiben und Abspielen von Musik auf einem "
    "Personalcomputer gemacht. Es wurde nicht dafür gebaut oder "
    "geprüft, Maschinen, Fahrzeuge, medizinische Geräte, Kraftwerke "
    "oder andere Anlagen zu steuern, deren Versagen Menschen, Tiere "
    "oder die Umwelt gefährden kann, und darf für solche Zwecke nicht "
    "eingesetzt werden. Das Programm kann jederzeit anhalten, "
    "langsamer werden oder falsche Ergebnisse liefern, etwa wenn der "
    "Computer ausgelastet ist oder ein Gerätetreiber versagt. "
    "Verlassen Sie sich nicht auf seine Klangausgabe oder sein Timing, "
    "wo ein fehlender oder falscher Ton mehr Schaden anrichten kann "
    "als ein verdorbenes Musikstück, etwa bei Alarmsignalen oder auf "
    "Bühnen mit bewegter Technik. Wer es dennoch so verwendet, trägt "
    "das Risiko allein.\r\n"
    "\r\n",
    // TEXT_MISCELLANEOUS
    "VERSCHIEDENES\r\n"
    "Diese Lizenz unterliegt dem Recht der Bundesrepublik Deutschland. "
    "Ist eine Bestimmung unwirksam, bleiben die übrigen Bestimmungen "
    "hiervon unberührt.\r\n"
    "\r\n",
    // TEXT_INSTALLATION_SUCCEEDED
    "Cantavoria und die Shortcuts wurden erfolgreich installiert. Sie "
    "finden die Shortcuts zu Cantavoria auf dem Desktop und im "
    "Startmenü.",
    // TEXT_NO_PROGRAM_DIRECTORY
    "Es konnte weder ein Standartprogrammverzeichnis ermittelt noch "
    "erzeugt werden. Installationsprozess abgebrochen.",
    // TEXT_NO_PRODUCT_DIRECTORY
    "Das Cantavoriaverzeichnis konnte weder gefunden noch erzeugt "
    "werden. Installationsprozess abgebrochen.",
    // TEXT_FILE_NOT_WRITTEN
    "Die Datei %s konnte nicht geschrieben werden. "
    "Installationsprozess abgebrochen.",
    // TEXT_SHORTCUT_NOT_CREATED
    "Der Shortcut %s konnte nicht erzeugt werden. Installationsprozess "
    "abgebrochen.",
};

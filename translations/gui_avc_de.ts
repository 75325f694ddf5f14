<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="42" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC-Videoencoder – Dialog</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="77" />
            <source>Basic Settings</source>
            <translation>Grundeinstellungen</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="83" />
            <source>Advanced Settings</source>
            <translation>Erweiterte Einstellungen</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="46" />
            <source>Quorvane AVC Video Encoder</source>
            <translation>Quorvane AVC-Videoencoder</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="90" />
            <source>The settings could not be saved to
%1</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden in
%1</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="95" />
            <source>Load Config File...</source>
            <translation>Konfigurationsdatei laden...</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="96" />
            <source>Config Files (*.cfg *.ini);;MPEG Files (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg *.mpg *.mpv *.mxf *.trp *.ts *.vob *.ifo)</source>
            <translation>Konfigurationsdateien (*.cfg *.ini);;MPEG-Dateien (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg *.mpg *.mpv *.mxf *.trp *.ts *.vob *.ifo)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="106" />
            <source>Save Config File...</source>
            <translation>Konfigurationsdatei speichern...</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="106" />
            <source>Config Files (*.cfg *.ini)</source>
            <translation>Konfigurationsdateien (*.cfg *.ini)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="113" />
            <source>File already exists.
Do you want to overwrite it?</source>
            <translation>Die Datei existiert bereits.
Möchten Sie sie überschreiben?</translation>
        </message>
        <message>
            <location filename="../src/dialog/SettingsCheck.cpp" line="54" />
            <source>The encoder library is not loaded.</source>
            <translation>Die Encoder-Bibliothek ist nicht geladen.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="27" />
            <source>picture size</source>
            <translation>Bildgröße</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="28" />
            <source>frame rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="29" />
            <source>pixel aspect ratio</source>
            <translation>Pixel-Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="49" />
            <source>not a local file that can be read</source>
            <translation>keine lesbare lokale Datei</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="50" />
            <source>not a video file that can be read</source>
            <translation>keine lesbare Videodatei</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="51" />
            <source>no video stream</source>
            <translation>keine Videospur</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="52" />
            <source>reading the file took too long</source>
            <translation>das Lesen der Datei dauerte zu lange</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="82" />
            <source>%1 × %2</source>
            <translation>%1 × %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="84" />
            <source>turned %1° for display</source>
            <translation>zur Anzeige um %1° gedreht</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="86" />
            <source>%1 fps</source>
            <translation>%1 fps</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="88" />
            <source>%1 with 3:2 pulldown</source>
            <translation>%1 mit 3:2-Pulldown</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="90" />
            <source>%1 interlaced</source>
            <translation>%1 interlaced</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="92" />
            <source>%1 progressive</source>
            <translation>%1 progressiv</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="95" />
            <source>variable frame rate</source>
            <translation>variable Bildrate</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="98" />
            <source>top field first</source>
            <translation>oberes Halbbild zuerst</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="100" />
            <source>bottom field first</source>
            <translation>unteres Halbbild zuerst</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="105" />
            <source>%1/%2 bits</source>
            <translation>%1/%2 Bit</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="107" />
            <source>%1 bits</source>
            <translation>%1 Bit</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="109" />
            <source>Taken from %1: %2</source>
            <translation>Übernommen aus %1: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="116" />
            <source>Kept as the host locked them: %1.</source>
            <translation>Vom Host gesperrt und beibehalten: %1.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="119" />
            <source>Its frame rate varies: %1 fps is the rate most of its frames keep.</source>
            <translation>Die Bildrate schwankt: %1 fps ist die Rate, die die meisten Bilder einhalten.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="121" />
            <source>%1 fps is no broadcast or film frame rate.</source>
            <translation>%1 fps ist keine Bildrate von Fernsehen oder Film.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="124" />
            <source>Its picture size changes further on, to %1 × %2; the first size was taken.</source>
            <translation>Die Bildgröße wechselt später zu %1 × %2; übernommen wurde die erste Größe.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="136" />
            <source>%1 %2 to %3</source>
            <translation>%1 von %2 auf %3</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="141" />
            <source>The GOP follows the new rate into the preset's %1 variant: %2.</source>
            <translation>Die GOP folgt der neuen Rate in die %1-Variante der Voreinstellung: %2.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="138" />
            <source>Nothing was taken from %1: %2</source>
            <translation>Aus %1 wurde nichts übernommen: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="56" />
            <source>line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="30" />
            <source>%1 is not a setting</source>
            <translation>%1 ist keine Einstellung</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="32" />
            <source>%1 is not a setting; did you mean %2?</source>
            <translation>%1 ist keine Einstellung; meinten Sie %2?</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="33" />
            <source>%1 has no value and is read as %2</source>
            <translation>%1 hat keinen Wert und wird als %2 gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="34" />
            <source>%1 has no value and is not read</source>
            <translation>%1 hat keinen Wert und wird nicht gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="35" />
            <source>%1 = %2 is read as %3</source>
            <translation>%1 = %2 wird als %3 gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="37" />
            <source>%1 = %2 does not fit the setting and is read as %3</source>
            <translation>%1 = %2 passt nicht in die Einstellung und wird als %3 gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="39" />
            <source>%1 = %2 is not read: the setting takes a list in braces, {...}</source>
            <translation>%1 = %2 wird nicht gelesen: Die Einstellung erwartet eine Liste in geschweiften Klammern, {...}</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="41" />
            <source>%1 is given again and is not read; the one on line %2 counts</source>
            <translation>%1 ist noch einmal angegeben und wird nicht gelesen; es gilt die Angabe in Zeile %2</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="43" />
            <source>%1 stands before the section [%2] and is not read</source>
            <translation>%1 steht vor dem Abschnitt [%2] und wird nicht gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="45" />
            <source>[%1] is another section than [%2]; its keys are not read</source>
            <translation>[%1] ist ein anderer Abschnitt als [%2]; seine Schlüssel werden nicht gelesen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="48" />
            <source>[%1] is given again (first on line %2); a save changes only the first one</source>
            <translation>[%1] ist noch einmal angegeben (zuerst in Zeile %2); beim Speichern wird nur der erste Abschnitt geändert</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="50" />
            <source>there is no section [%1]: no setting is read</source>
            <translation>Es gibt keinen Abschnitt [%1]: Es wird keine Einstellung gelesen</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="54" />
            <source>Not shown: %1 more of the file's warnings.</source>
            <translation>Weitere Warnungen zur Datei, nicht angezeigt: %1.</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="48" />
            <source>[%1] is not a section header: blanks stand before it</source>
            <translation>[%1] ist keine Abschnittsüberschrift: Vor ihr stehen Leerzeichen</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="59" />
            <source>the file is %1 with a byte-order mark: the load reads it as text, and a save writes it back so</source>
            <translation>Die Datei ist %1 mit Byte-Order-Mark: Sie wird als Text gelesen und beim Speichern wieder so geschrieben</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="64" />
            <source>the file holds NUL bytes and is not UTF-16: it is not a text file, and a save refuses to replace it</source>
            <translation>Die Datei enthält NUL-Bytes und ist kein UTF-16: Sie ist keine Textdatei, und beim Speichern wird sie nicht ersetzt</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="113" />
            <source>GOP Structure</source>
            <translation>GOP-Struktur</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="114" />
            <source>Motion Estimation</source>
            <translation>Bewegungsschätzung</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="115" />
            <source>Rate Distortion</source>
            <translation>Rate-Distortion</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="116" />
            <source>Miscellaneous</source>
            <translation>Sonstiges</translation>
        </message>
    </context>
    <context>
        <name>BasicPage</name>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="39" />
            <source>Video Format</source>
            <translation>Videoformat</translation>
        </message>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="39" />
            <source>Bitrate</source>
            <translation>Bitrate</translation>
        </message>
    </context>
    <context>
        <name>BitratePage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="94" />
            <source>Constant Bitrate</source>
            <translation>Konstante Bitrate</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="95" />
            <source>Variable Bitrate</source>
            <translation>Variable Bitrate</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="96" />
            <source>Const. Quality - Constant Quantizer</source>
            <translation>Konst. Qualität - konstanter Quantisierer</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="97" />
            <source>Const. Quality - Average Quantizer</source>
            <translation>Konst. Qualität - mittlerer Quantisierer</translation>
        </message>
    </context>
    <context>
        <name>IAVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="184" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC-Videoencoder – Dialog</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="185" />
            <source>Preset:</source>
            <translation>Voreinstellung:</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="186" />
            <source>Click this button to load/restore the default settings for selected preset.</source>
            <translation>Klicken Sie hier, um die Standardeinstellungen der gewählten Voreinstellung zu laden bzw. wiederherzustellen.</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="191" />
            <source>Alt+L</source>
            <translation>Alt+L</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="193" />
            <source>Alt+S</source>
            <translation>Alt+S</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="194" />
            <source>Info Window</source>
            <translation>Infofenster</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="197" />
            <source>Basic Settings</source>
            <translation>Grundeinstellungen</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="199" />
            <source>Advanced Video Settings</source>
            <translation>Erweiterte Videoeinstellungen</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="201" />
            <source>Miscellaneous</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="207" />
            <source>The preset whose defaults the settings start from: choosing one replaces every setting. Point at a preset in the open list to see what it is.</source>
            <translation>Die Voreinstellung, von deren Standardwerten die Einstellungen ausgehen: Eine Auswahl ersetzt alle Einstellungen. Zeigen Sie in der geöffneten Liste auf eine Voreinstellung, um zu sehen, was sie enthält.</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="212" />
            <source>Load the settings of a config file (.cfg or .ini) (%1)</source>
            <translation>Einstellungen aus einer Konfigurationsdatei (.cfg oder .ini) laden (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="216" />
            <source>Save the settings to a config file (%1)</source>
            <translation>Einstellungen in einer Konfigurationsdatei speichern (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="218" />
            <source>Accept the settings and close the dialog; refused while the check finds errors (%1)</source>
            <translation>Einstellungen übernehmen und den Dialog schließen; nicht möglich, solange die Prüfung Fehler findet (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="223" />
            <source>Close the dialog and keep the settings as they were (%1)</source>
            <translation>Dialog schließen und die Einstellungen unverändert lassen (%1)</translation>
        </message>
    </context>
    <context>
        <name>IAdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="92" />
            <source>Advanced Page</source>
            <translation>Erweiterte Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="94" />
            <source>Profile:</source>
            <translation>Profil:</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="95" />
            <source>Level:</source>
            <translation>Level:</translation>
        </message>
    </context>
    <context>
        <name>IBasicPage</name>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="29" />
            <source>Basic Page</source>
            <translation>Grundseite</translation>
        </message>
    </context>
    <context>
        <name>IBitratePage</name>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="53" />
            <source>Bitrate buffer [bytes]</source>
            <translation>Bitratenpuffer [Byte]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="54" />
            <source>VBV buffer initial [%]</source>
            <translation>VBV-Puffer anfangs [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="55" />
            <source>VBV buffer target [%]</source>
            <translation>VBV-Puffer Ziel [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="56" />
            <location filename="../src/pages/BitratePage.cpp" line="59" />
            <source>Bitrate buffer [bits]</source>
            <translation>Bitratenpuffer [Bit]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="57" />
            <source>VBV buffer initial [bits]</source>
            <translation>VBV-Puffer anfangs [Bit]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="58" />
            <source>VBV buffer target [bits]</source>
            <translation>VBV-Puffer Ziel [Bit]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="60" />
            <source>VBV buffer initial [90 kHz]</source>
            <translation>VBV-Puffer anfangs [90 kHz]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="61" />
            <source>VBV buffer target [90 kHz]</source>
            <translation>VBV-Puffer Ziel [90 kHz]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="65" />
            <source>Bitrate buffer</source>
            <translation>Bitratenpuffer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="68" />
            <source>VBV buffer initial</source>
            <translation>VBV-Puffer anfangs</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="71" />
            <source>VBV buffer target</source>
            <translation>VBV-Puffer Ziel</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="179" />
            <source>Bitrate Page</source>
            <translation>Bitratenseite</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="180" />
            <source>Bitrate Mode</source>
            <translation>Bitratenmodus</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="181" />
            <source>Target Bitrate (bps)</source>
            <translation>Zielbitrate (bit/s)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="182" />
            <source>Max bitrate (bps)</source>
            <translation>Max. Bitrate (bit/s)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="183" />
            <source>Buffers</source>
            <translation>Puffer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="184" />
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="186" />
            <source>Bitrate buffer [bytes], VBV buffers [%]</source>
            <translation>Bitratenpuffer [Byte], VBV-Puffer [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="188" />
            <source>Bitrate buffer [bits], VBV buffers [bits]</source>
            <translation>Bitratenpuffer [Bit], VBV-Puffer [Bit]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="190" />
            <source>Bitrate buffer [bits], VBV buffers [90  kHz clock]</source>
            <translation>Bitratenpuffer [Bit], VBV-Puffer [90-kHz-Takt]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="194" />
            <source>HRD conformance</source>
            <translation>HRD-Konformität</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="195" />
            <source>Maximum I-frame size</source>
            <translation>Maximale I-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="196" />
            <source>Maximum P-frame size</source>
            <translation>Maximale P-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="197" />
            <source>Maximum B-frame size</source>
            <translation>Maximale B-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="198" />
            <source>Maximum Br-frame size</source>
            <translation>Maximale Br-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="199" />
            <source>Quantizer I-frames</source>
            <translation>Quantisierer I-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="200" />
            <source>Quantizer P-frames</source>
            <translation>Quantisierer P-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="201" />
            <source>Quantizer B-frames</source>
            <translation>Quantisierer B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="202" />
            <source>Maximum Quantizer</source>
            <translation>Maximaler Quantisierer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="203" />
            <source>Minimum Quantizer</source>
            <translation>Minimaler Quantisierer</translation>
        </message>
    </context>
    <context>
        <name>IGOPStructurePage</name>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="79" />
            <source>GOP Structure Page</source>
            <translation>GOP-Struktur-Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="80" />
            <source>Enable scene detection</source>
            <translation>Szenenerkennung einschalten</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="81" />
            <source>I-frame settings</source>
            <translation>I-Frame-Einstellungen</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="82" />
            <source>I-frame interval</source>
            <translation>I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="83" />
            <source>Min. I-frame distance</source>
            <translation>Min. I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="84" />
            <source>Mark every</source>
            <translation>Jeden</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="85" />
            <source>I-frame as IDR.</source>
            <translation>. I-Frame als IDR markieren.</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="86" />
            <source>Fixed I-frames distance</source>
            <translation>Fester I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="87" />
            <source>B-frame settings</source>
            <translation>B-Frame-Einstellungen</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="88" />
            <source>Adaptive B-frame placement</source>
            <translation>Adaptive B-Frame-Platzierung</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="90" />
            <source>Pyramidal structure for B-frames</source>
            <translation>Pyramidenstruktur für B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="91" />
            <source>Number of B-frames</source>
            <translation>Anzahl der B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="93" />
            <source>B-frames as reference frames</source>
            <translation>B-Frames als Referenzbilder</translation>
        </message>
    </context>
    <context>
        <name>IMiscPage</name>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="43" />
            <source>Miscallaneous Page</source>
            <translation>Seite Sonstiges</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="44" />
            <source>Deblocking filter</source>
            <translation>Deblocking-Filter</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="45" />
            <source>Entropy coding mode</source>
            <translation>Entropiekodierung</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="46" />
            <source>Threads</source>
            <translation>Threads</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="47" />
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="48" />
            <source>Slices per picture</source>
            <translation>Slices pro Bild</translation>
        </message>
    </context>
    <context>
        <name>IMotionEstimationPage</name>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="35" />
            <source>Motion Estimation Page</source>
            <translation>Bewegungsschätzungsseite</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="36" />
            <source>Macroblock search block size</source>
            <translation>Blockgröße der Makroblocksuche</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="37" />
            <source>Subpixel search depth</source>
            <translation>Tiefe der Subpixelsuche</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="38" />
            <source>Reference frames</source>
            <translation>Referenzbilder</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="39" />
            <source>Motion vector search range</source>
            <translation>Suchbereich der Bewegungsvektoren</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="41" />
            <source>Weighted prediction for P-frames</source>
            <translation>Gewichtete Prädiktion für P-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="43" />
            <source>Fast multi-reference frame search</source>
            <translation>Schnelle Suche über mehrere Referenzbilder</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="44" />
            <source>Fast sub-block search</source>
            <translation>Schnelle Teilblocksuche</translation>
        </message>
    </context>
    <context>
        <name>IRateDistortionPage</name>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="121" />
            <source>Rate Distortion Page</source>
            <translation>Rate-Distortion-Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="122" />
            <source>Fast intra decisions</source>
            <translation>Schnelle Intra-Entscheidungen</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="123" />
            <source>Fast inter decisions</source>
            <translation>Schnelle Inter-Entscheidungen</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="124" />
            <source>Simplified RD optimization</source>
            <translation>Vereinfachte RD-Optimierung</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="125" />
            <source> Hadamard transformation</source>
            <translation> Hadamard-Transformation</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="126" />
            <source>Adaptive quantization</source>
            <translation>Adaptive Quantisierung</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="127" />
            <source>Brightness based</source>
            <translation>Nach Helligkeit</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="128" />
            <location filename="../src/pages/RateDistortionPage.cpp" line="130" />
            <location filename="../src/pages/RateDistortionPage.cpp" line="132" />
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="129" />
            <source>Contrast based</source>
            <translation>Nach Kontrast</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="131" />
            <source>Complexity based</source>
            <translation>Nach Komplexität</translation>
        </message>
    </context>
    <context>
        <name>IVideoFormatPage</name>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="96" />
            <source>Video Format Page</source>
            <translation>Videoformatseite</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="97" />
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="98" />
            <location filename="../src/pages/VideoFormatPage.cpp" line="102" />
            <source>x</source>
            <translation>x</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="99" />
            <source>Keep Aspect Ratio</source>
            <translation>Seitenverhältnis
beibehalten</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="100" />
            <source>Frame Rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="101" />
            <source>Pixel aspect ratio</source>
            <translation>Pixel-Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="103" />
            <source>Picture structure</source>
            <translation>Bildstruktur</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="104" />
            <source>Field Order</source>
            <translation>Halbbildreihenfolge</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="105" />
            <source>Pulldown</source>
            <translation>Pulldown</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="106" />
            <source>Chroma Format</source>
            <translation>Chroma-Format</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="107" />
            <source>Bit-depth Luma</source>
            <translation>Bittiefe Luma</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="108" />
            <source>Bit-depth Chroma</source>
            <translation>Bittiefe Chroma</translation>
        </message>
    </context>
    <context>
        <name>MiscPage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="118" />
            <source>CAVLC</source>
            <translation>CAVLC</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="119" />
            <source>CABAC</source>
            <translation>CABAC</translation>
        </message>
    </context>
    <context>
        <name>MotionEstimationPage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="103" />
            <source>16 x 16</source>
            <translation>16 x 16</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="104" />
            <source>8 x 8</source>
            <translation>8 x 8</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="110" />
            <source>Full</source>
            <translation>Ganz</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="111" />
            <source>Half</source>
            <translation>Halb</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="112" />
            <source>Quarter</source>
            <translation>Viertel</translation>
        </message>
    </context>
    <context>
        <name>PresetDescription</name>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="21" />
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="22" />
            <source>%1 fps</source>
            <translation>%1 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="23" />
            <source>%1 or %2 fps</source>
            <translation>%1 oder %2 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="24" />
            <source>%1 profile at level %2</source>
            <translation>Profil %1, Level %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="25" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="26" />
            <source>%1: %2, peak %3</source>
            <translation>%1: %2, Spitze %3</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="27" />
            <source>%1: quantizers %2/%3/%4 (I/P/B)</source>
            <translation>%1: Quantisierer %2/%3/%4 (I/P/B)</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="28" />
            <source>, </source>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>RateDistortionPage</name>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="65" />
            <source>0 (not used)</source>
            <translation>0 (nicht verwendet)</translation>
        </message>
    </context>
    <context>
        <name>SettingTips</name>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="198" />
            <source>(key: %1)</source>
            <translation>(Schlüssel: %1)</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="19" />
            <source>Picture width in pixels (the first number of the resolution).</source>
            <translation>Bildbreite in Pixeln (die erste Zahl der Auflösung).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="21" />
            <source>Picture height in pixels: the lines of a whole frame, both fields together.</source>
            <translation>Bildhöhe in Pixeln: die Zeilen eines ganzen Bildes, beide Halbbilder zusammen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="24" />
            <source>Changes the height with the width, and the width with the height, so that the picture keeps the shape chosen beside it.</source>
            <translation>Ändert die Höhe mit der Breite und die Breite mit der Höhe, sodass das Bild das daneben gewählte Seitenverhältnis behält.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="27" />
            <source>The picture shape the size keeps: 4:3, 16:9, 1:1, or the current one (Custom).</source>
            <translation>Das Seitenverhältnis, das die Bildgröße behält: 4:3, 16:9, 1:1 oder das aktuelle (Benutzerdefiniert).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="30" />
            <source>Pictures per second; 23.98, 29.97 and 59.94 stand for the exact rates 24000/1001, 30000/1001 and 60000/1001.</source>
            <translation>Bilder pro Sekunde; 23,98, 29,97 und 59,94 stehen für die genauen Raten 24000/1001, 30000/1001 und 60000/1001.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="33" />
            <source>Pixel aspect ratio, width part: the shape of one pixel on the display (the H.264 sample aspect ratio); 1 x 1 is square.</source>
            <translation>Pixel-Seitenverhältnis, Breitenanteil: die Form eines Pixels auf dem Bildschirm (das H.264-Sample-Seitenverhältnis); 1 x 1 ist quadratisch.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="36" />
            <source>Pixel aspect ratio, height part (the H.264 sample aspect ratio); 1 x 1 is square.</source>
            <translation>Pixel-Seitenverhältnis, Höhenanteil (das H.264-Sample-Seitenverhältnis); 1 x 1 ist quadratisch.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="39" />
            <source>How pictures are coded: as progressive frames, as interlaced fields, or frame and field mixed per macroblock pair (MBAFF).</source>
            <translation>Wie Bilder codiert werden: als Vollbilder (progressiv), als Halbbilder (interlaced) oder je Makroblockpaar gemischt (MBAFF).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="41" />
            <source>Which field of an interlaced picture is shown first: the top field (first line) or the bottom field.</source>
            <translation>Welches Halbbild eines Zeilensprungbildes zuerst gezeigt wird: das obere (erste Zeile) oder das untere.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="44" />
            <source>A repeat pattern that shows film frames at a video rate (2:3 pulldown plays 23.98 fps as 29.97 fps); signalled to the player, the frames are coded once.</source>
            <translation>Ein Wiederholungsmuster, das Filmbilder mit einer Videorate zeigt (2:3-Pulldown spielt 23,98 fps als 29,97 fps); dem Player signalisiert, die Bilder werden einmal codiert.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="48" />
            <source>Colour sampling: 4:2:0 halves the colour resolution both ways, 4:2:2 only across, 4:4:4 keeps it whole, 4:0:0 is greyscale.</source>
            <translation>Farbabtastung: 4:2:0 halbiert die Farbauflösung in beiden Richtungen, 4:2:2 nur waagerecht, 4:4:4 behält sie ganz, 4:0:0 ist Graustufen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="51" />
            <source>Bits per brightness sample: 8, or 10 with the High10, High422 and High444 profiles.</source>
            <translation>Bits pro Helligkeitswert: 8, oder 10 mit den Profilen High10, High422 und High444.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="55" />
            <source>Bits per colour sample: 8, or 10 with the High10, High422 and High444 profiles.</source>
            <translation>Bits pro Farbwert: 8, oder 10 mit den Profilen High10, High422 und High444.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="59" />
            <source>How the stream's size is controlled: a constant or a variable bit rate, or a constant or average quantizer (a quality without a rate target).</source>
            <translation>Wie die Größe des Streams gesteuert wird: konstante oder variable Bitrate, oder konstanter oder mittlerer Quantisierer (eine Qualität ohne Ratenziel).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="63" />
            <source>The average rate the rate control aims for, in bits per second.</source>
            <translation>Die mittlere Rate, die die Ratensteuerung anstrebt, in Bit pro Sekunde.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="65" />
            <source>The highest rate a variable bit rate stream may reach, in bits per second (the peak rate of the decoder model).</source>
            <translation>Die höchste Rate, die ein Stream mit variabler Bitrate erreichen darf, in Bit pro Sekunde (die Spitzenrate des Decodermodells).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="68" />
            <source>Size of the decoder's buffer that the stream must fit (the H.264 coded picture buffer), in the units chosen above.</source>
            <translation>Größe des Decoderpuffers, in den der Stream passen muss (der H.264-Coded-Picture-Buffer), in den oben gewählten Einheiten.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="71" />
            <source>How the buffer size and the two buffer levels are counted: bytes and percent, bits and bits, or bits and ticks of the 90 kHz clock.</source>
            <translation>Wie die Puffergröße und die beiden Pufferstände gezählt werden: Byte und Prozent, Bit und Bit oder Bit und Takte der 90-kHz-Uhr.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="73" />
            <source>How full the decoder's buffer is before it takes out the first picture, in the units chosen above.</source>
            <translation>Wie voll der Decoderpuffer ist, bevor er das erste Bild entnimmt, in den oben gewählten Einheiten.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="76" />
            <source>How full the rate control keeps the decoder's buffer, in the units chosen above.</source>
            <translation>Wie voll die Ratensteuerung den Decoderpuffer hält, in den oben gewählten Einheiten.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="78" />
            <source>Keeps the stream within the H.264 decoder model (hypothetical reference decoder) with its buffer and peak rate, as players and discs require.</source>
            <translation>Hält den Stream im H.264-Decodermodell (hypothetischer Referenzdecoder) mit dessen Puffer und Spitzenrate, wie es Player und Discs verlangen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="81" />
            <source>The most bits one I-frame may take; 0 sets no limit.</source>
            <translation>Die meisten Bits, die ein I-Frame belegen darf; 0 setzt keine Grenze.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="82" />
            <source>The most bits one P-frame may take; 0 sets no limit.</source>
            <translation>Die meisten Bits, die ein P-Frame belegen darf; 0 setzt keine Grenze.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="83" />
            <source>The most bits one B-frame may take; 0 sets no limit.</source>
            <translation>Die meisten Bits, die ein B-Frame belegen darf; 0 setzt keine Grenze.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="85" />
            <source>The most bits one reference B-frame may take; 0 sets no limit.</source>
            <translation>Die meisten Bits, die ein Referenz-B-Frame belegen darf; 0 setzt keine Grenze.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="86" />
            <source>The quantizer of I-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>Der Quantisierer der I-Frames in den Quantisierer-Modi: niedriger ergibt bessere Bilder und einen größeren Stream.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="88" />
            <source>The quantizer of P-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>Der Quantisierer der P-Frames in den Quantisierer-Modi: niedriger ergibt bessere Bilder und einen größeren Stream.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="90" />
            <source>The quantizer of B-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>Der Quantisierer der B-Frames in den Quantisierer-Modi: niedriger ergibt bessere Bilder und einen größeren Stream.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="93" />
            <source>The highest quantizer the encoder may use: how coarse a picture may get at most.</source>
            <translation>Der höchste Quantisierer, den der Encoder verwenden darf: wie grob ein Bild höchstens werden darf.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="95" />
            <source>The lowest quantizer the encoder may use: keeps easy pictures from taking more bits than they need.</source>
            <translation>Der niedrigste Quantisierer, den der Encoder verwenden darf: hält einfache Bilder davon ab, mehr Bits zu belegen, als sie brauchen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="99" />
            <source>The H.264 profile: the coding tools a player must support (Baseline, Main, High and the High profiles for 10 bits and more colour).</source>
            <translation>Das H.264-Profil: die Codierwerkzeuge, die ein Player beherrschen muss (Baseline, Main, High und die High-Profile für 10 Bit und mehr Farbe).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="102" />
            <source>The H.264 level: the picture size, frame rate, bit rate and buffer a player must handle at most.</source>
            <translation>Das H.264-Level: die Bildgröße, Bildrate, Bitrate und Puffergröße, die ein Player höchstens verarbeiten muss.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="106" />
            <source>Starts a new I-frame where the scene changes.</source>
            <translation>Beginnt bei einem Szenenwechsel ein neues I-Frame.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="108" />
            <source>The longest distance between two I-frames, in frames (the GOP length).</source>
            <translation>Der größte Abstand zwischen zwei I-Frames, in Bildern (die GOP-Länge).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="111" />
            <source>The shortest distance between two I-frames, in frames, also at scene changes.</source>
            <translation>Der kleinste Abstand zwischen zwei I-Frames, in Bildern, auch bei Szenenwechseln.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="114" />
            <source>Every how many I-frames one is an IDR frame, where a player can start decoding.</source>
            <translation>Jedes wievielte I-Frame ein IDR-Frame ist, an dem ein Player mit dem Decodieren beginnen kann.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="116" />
            <source>Keeps every I-frame at exactly the interval, whatever the scenes do.</source>
            <translation>Setzt jedes I-Frame genau im Intervall, was auch immer die Szenen tun.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="119" />
            <source>Lets the encoder choose how many B-frames go between two P-frames, up to the number given.</source>
            <translation>Lässt den Encoder wählen, wie viele B-Frames zwischen zwei P-Frames stehen, bis zur angegebenen Zahl.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="122" />
            <source>Predicts B-frames from other B-frames (a B-pyramid): better compression with two or more B-frames.</source>
            <translation>Sagt B-Frames aus anderen B-Frames voraus (B-Pyramide): bessere Kompression mit zwei oder mehr B-Frames.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="124" />
            <source>The number of B-frames between two P-frames.</source>
            <translation>Die Zahl der B-Frames zwischen zwei P-Frames.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="125" />
            <source>Lets other pictures be predicted from B-frames.</source>
            <translation>Erlaubt, andere Bilder aus B-Frames vorherzusagen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="128" />
            <source>The smallest block the motion search tries: 16 x 16 is faster, 8 x 8 follows finer motion.</source>
            <translation>Der kleinste Block, den die Bewegungssuche versucht: 16 x 16 ist schneller, 8 x 8 folgt feineren Bewegungen.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="132" />
            <source>How exact motion vectors are: full, half or quarter pixels; finer is better and slower.</source>
            <translation>Wie genau Bewegungsvektoren sind: ganze, halbe oder viertel Pixel; feiner ist besser und langsamer.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="136" />
            <source>How many earlier pictures a picture may be predicted from (reference frames).</source>
            <translation>Aus wie vielen früheren Bildern ein Bild vorhergesagt werden darf (Referenzbilder).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="139" />
            <source>How far the motion search looks around each block, in pixels.</source>
            <translation>Wie weit die Bewegungssuche um jeden Block herum sucht, in Pixeln.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="141" />
            <source>Weighted prediction of P-frames: fades and changes of brightness take fewer bits.</source>
            <translation>Gewichtete Prädiktion der P-Frames: Überblendungen und Helligkeitsänderungen brauchen weniger Bits.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="144" />
            <source>Searches the further reference frames less thoroughly: faster, the stream a little larger.</source>
            <translation>Durchsucht die entfernteren Referenzbilder weniger gründlich: schneller, der Stream etwas größer.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="148" />
            <source>Searches the smaller blocks less thoroughly: faster, the stream a little larger.</source>
            <translation>Durchsucht die kleineren Blöcke weniger gründlich: schneller, der Stream etwas größer.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="152" />
            <source>Chooses the intra prediction of each block from fewer trials: faster.</source>
            <translation>Wählt die Intra-Prädiktion jedes Blocks aus weniger Versuchen: schneller.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="155" />
            <source>Chooses the inter prediction of each block from fewer trials: faster.</source>
            <translation>Wählt die Inter-Prädiktion jedes Blocks aus weniger Versuchen: schneller.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="158" />
            <source>A simpler rate-distortion optimization: faster, a little less efficient.</source>
            <translation>Eine einfachere Rate-Distortion-Optimierung: schneller, etwas weniger effizient.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="161" />
            <source>Weighs prediction errors through the Hadamard transform (SATD) instead of plain differences: better decisions, a little slower.</source>
            <translation>Bewertet Prädiktionsfehler über die Hadamard-Transformation (SATD) statt über einfache Differenzen: bessere Entscheidungen, etwas langsamer.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="164" />
            <source>How strongly the quantizer adapts to the brightness of an area (the eye sees errors in dark and bright areas differently); 0 turns it off.</source>
            <translation>Wie stark sich der Quantisierer der Helligkeit eines Bereichs anpasst (das Auge sieht Fehler in dunklen und hellen Bereichen unterschiedlich); 0 schaltet es ab.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="168" />
            <source>How strongly the quantizer adapts to the contrast of an area; 0 turns it off.</source>
            <translation>Wie stark sich der Quantisierer dem Kontrast eines Bereichs anpasst; 0 schaltet es ab.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="171" />
            <source>How strongly the quantizer adapts to the detail of an area; 0 turns it off.</source>
            <translation>Wie stark sich der Quantisierer dem Detailreichtum eines Bereichs anpasst; 0 schaltet es ab.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="175" />
            <source>The H.264 in-loop filter that smooths the edges between blocks.</source>
            <translation>Der H.264-In-Loop-Filter, der die Kanten zwischen Blöcken glättet.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="176" />
            <source>How the coded data is packed: CABAC is smaller, CAVLC is easier to decode (the only one Baseline allows).</source>
            <translation>Wie die codierten Daten gepackt werden: CABAC ist kleiner, CAVLC leichter zu decodieren (das einzige, das Baseline erlaubt).</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="179" />
            <source>Slices per picture: more slices decode in parallel and contain errors, at a small cost in size.</source>
            <translation>Slices pro Bild: mehr Slices decodieren parallel und begrenzen Fehler, bei etwas mehr Größe.</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="183" />
            <source>How many threads encode at once; Auto uses every processor.</source>
            <translation>Wie viele Threads gleichzeitig codieren; Auto nutzt jeden Prozessor.</translation>
        </message>
    </context>
    <context>
        <name>VideoFormatPage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="25" />
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="26" />
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="27" />
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="28" />
            <source>16:9</source>
            <translation>16:9</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="32" />
            <source>7.60</source>
            <translation>7.60</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="33" />
            <source>9.10</source>
            <translation>9.10</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="34" />
            <source>10.00</source>
            <translation>10.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="35" />
            <source>12.50</source>
            <translation>12.50</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="36" />
            <source>12.80</source>
            <translation>12.80</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="37" />
            <source>15.00</source>
            <translation>15.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="38" />
            <source>23.98</source>
            <translation>23.98</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="39" />
            <source>24.00</source>
            <translation>24.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="40" />
            <source>25.00</source>
            <translation>25.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="41" />
            <source>29.97</source>
            <translation>29.97</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="42" />
            <source>30.00</source>
            <translation>30.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="43" />
            <source>50.00</source>
            <translation>50.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="44" />
            <source>59.94</source>
            <translation>59.94</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="45" />
            <source>60.00</source>
            <translation>60.00</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="49" />
            <source>Progressive</source>
            <translation>Progressiv</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="50" />
            <source>Interlaced</source>
            <translation>Interlaced</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="51" />
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="57" />
            <source>Top Field First</source>
            <translation>Oberes zuerst</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="58" />
            <source>Bot Field First</source>
            <translation>Unteres zuerst</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="65" />
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="66" />
            <source>2:3</source>
            <translation>2:3</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="67" />
            <source>3:2</source>
            <translation>3:2</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="68" />
            <source>2:3 P</source>
            <translation>2:3 P</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="69" />
            <source>3:2 P</source>
            <translation>3:2 P</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="70" />
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="71" />
            <source>2:2</source>
            <translation>2:2</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="72" />
            <source>3:3</source>
            <translation>3:3</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="79" />
            <source>4:0:0</source>
            <translation>4:0:0</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="80" />
            <source>4:2:0</source>
            <translation>4:2:0</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="81" />
            <source>4:2:2</source>
            <translation>4:2:2</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="82" />
            <source>4:4:4</source>
            <translation>4:4:4</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="88" />
            <source>8 bits</source>
            <translation>8 Bit</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="89" />
            <source>10 bits</source>
            <translation>10 Bit</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Constant Bitrate</source>
            <translation>Konstante Bitrate</translation>
        </message>
        <message>
            <source>Variable Bitrate</source>
            <translation>Variable Bitrate</translation>
        </message>
        <message>
            <source>Const. Quality - Constant Quantizer</source>
            <translation>Konst. Qualität - konstanter Quantisierer</translation>
        </message>
        <message>
            <source>Const. Quality - Average Quantizer</source>
            <translation>Konst. Qualität - mittlerer Quantisierer</translation>
        </message>
        <message>
            <source>CAVLC</source>
            <translation>CAVLC</translation>
        </message>
        <message>
            <source>CABAC</source>
            <translation>CABAC</translation>
        </message>
        <message>
            <source>16 x 16</source>
            <translation>16 x 16</translation>
        </message>
        <message>
            <source>8 x 8</source>
            <translation>8 x 8</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Ganz</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Halb</translation>
        </message>
        <message>
            <source>Quarter</source>
            <translation>Viertel</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <source>16:9</source>
            <translation>16:9</translation>
        </message>
        <message>
            <source>7.60</source>
            <translation>7.60</translation>
        </message>
        <message>
            <source>9.10</source>
            <translation>9.10</translation>
        </message>
        <message>
            <source>10.00</source>
            <translation>10.00</translation>
        </message>
        <message>
            <source>12.50</source>
            <translation>12.50</translation>
        </message>
        <message>
            <source>12.80</source>
            <translation>12.80</translation>
        </message>
        <message>
            <source>15.00</source>
            <translation>15.00</translation>
        </message>
        <message>
            <source>23.98</source>
            <translation>23.98</translation>
        </message>
        <message>
            <source>24.00</source>
            <translation>24.00</translation>
        </message>
        <message>
            <source>25.00</source>
            <translation>25.00</translation>
        </message>
        <message>
            <source>29.97</source>
            <translation>29.97</translation>
        </message>
        <message>
            <source>30.00</source>
            <translation>30.00</translation>
        </message>
        <message>
            <source>50.00</source>
            <translation>50.00</translation>
        </message>
        <message>
            <source>59.94</source>
            <translation>59.94</translation>
        </message>
        <message>
            <source>60.00</source>
            <translation>60.00</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressiv</translation>
        </message>
        <message>
            <source>Interlaced</source>
            <translation>Interlaced</translation>
        </message>
        <message>
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <source>Top Field First</source>
            <translation>Oberes zuerst</translation>
        </message>
        <message>
            <source>Bot Field First</source>
            <translation>Unteres zuerst</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>2:3</source>
            <translation>2:3</translation>
        </message>
        <message>
            <source>3:2</source>
            <translation>3:2</translation>
        </message>
        <message>
            <source>2:3 P</source>
            <translation>2:3 P</translation>
        </message>
        <message>
            <source>3:2 P</source>
            <translation>3:2 P</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>2:2</source>
            <translation>2:2</translation>
        </message>
        <message>
            <source>3:3</source>
            <translation>3:3</translation>
        </message>
        <message>
            <source>4:0:0</source>
            <translation>4:0:0</translation>
        </message>
        <message>
            <source>4:2:0</source>
            <translation>4:2:0</translation>
        </message>
        <message>
            <source>4:2:2</source>
            <translation>4:2:2</translation>
        </message>
        <message>
            <source>4:4:4</source>
            <translation>4:4:4</translation>
        </message>
        <message>
            <source>8 bits</source>
            <translation>8 Bit</translation>
        </message>
        <message>
            <source>10 bits</source>
            <translation>10 Bit</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="55" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC-Videoencoder – Dialog</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="90" />
            <source>Basic Settings</source>
            <translation>Grundeinstellungen</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="96" />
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
            <location filename="../src/dialog/StreamImport.cpp" line="26" />
            <source>picture size</source>
            <translation>Bildgröße</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="27" />
            <source>frame rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="28" />
            <source>pixel aspect ratio</source>
            <translation>Pixel-Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="59" />
            <source>not a local file that can be read</source>
            <translation>keine lesbare lokale Datei</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="60" />
            <source>not a video file that can be read</source>
            <translation>keine lesbare Videodatei</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="61" />
            <source>no video stream</source>
            <translation>keine Videospur</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="62" />
            <source>reading the file took too long</source>
            <translation>das Lesen der Datei dauerte zu lange</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="85" />
            <source>%1 × %2</source>
            <translation>%1 × %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="87" />
            <source>%1 fps</source>
            <translation>%1 fps</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="89" />
            <source>%1 with 3:2 pulldown</source>
            <translation>%1 mit 3:2-Pulldown</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="91" />
            <source>%1 interlaced</source>
            <translation>%1 interlaced</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="93" />
            <source>%1 progressive</source>
            <translation>%1 progressiv</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="97" />
            <source>top field first</source>
            <translation>oberes Halbbild zuerst</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="99" />
            <source>bottom field first</source>
            <translation>unteres Halbbild zuerst</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="104" />
            <source>%1/%2 bits</source>
            <translation>%1/%2 Bit</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="106" />
            <source>%1 bits</source>
            <translation>%1 Bit</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="108" />
            <source>Taken from %1: %2</source>
            <translation>Übernommen aus %1: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="115" />
            <source>Kept as the host locked them: %1.</source>
            <translation>Vom Host gesperrt und beibehalten: %1.</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="127" />
            <source>Nothing was taken from %1: %2</source>
            <translation>Aus %1 wurde nichts übernommen: %2</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="111" />
            <source>GOP Structure</source>
            <translation>GOP-Struktur</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="112" />
            <source>Motion Estimation</source>
            <translation>Bewegungsschätzung</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="113" />
            <source>Rate Distortion</source>
            <translation>Rate-Distortion</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="114" />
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
            <location filename="../src/state/ChoiceLists.cpp" line="70" />
            <source>Constant Bitrate</source>
            <translation>Konstante Bitrate</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="71" />
            <source>Variable Bitrate</source>
            <translation>Variable Bitrate</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="72" />
            <source>Const. Quality - Constant Quantizer</source>
            <translation>Konst. Qualität - konstanter Quantisierer</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="73" />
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
    </context>
    <context>
        <name>IAdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="90" />
            <source>Advanced Page</source>
            <translation>Erweiterte Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="92" />
            <source>Profile:</source>
            <translation>Profil:</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="93" />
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
            <location filename="../src/pages/BitratePage.cpp" line="58" />
            <source>Bitrate buffer</source>
            <translation>Bitratenpuffer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="61" />
            <source>VBV buffer initial</source>
            <translation>VBV-Puffer anfangs</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="64" />
            <source>VBV buffer target</source>
            <translation>VBV-Puffer Ziel</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="171" />
            <source>Bitrate Page</source>
            <translation>Bitratenseite</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="172" />
            <source>Bitrate Mode</source>
            <translation>Bitratenmodus</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="173" />
            <source>Target Bitrate (bps)</source>
            <translation>Zielbitrate (bit/s)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="174" />
            <source>Max bitrate (bps)</source>
            <translation>Max. Bitrate (bit/s)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="175" />
            <source>Buffers</source>
            <translation>Puffer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="176" />
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="178" />
            <source>Bitrate buffer [bytes], VBV buffers [%]</source>
            <translation>Bitratenpuffer [Byte], VBV-Puffer [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="180" />
            <source>Bitrate buffer [bits], VBV buffers [bits]</source>
            <translation>Bitratenpuffer [Bit], VBV-Puffer [Bit]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="182" />
            <source>Bitrate buffer [bits], VBV buffers [90  kHz clock]</source>
            <translation>Bitratenpuffer [Bit], VBV-Puffer [90-kHz-Takt]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="186" />
            <source>HRD conformance</source>
            <translation>HRD-Konformität</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="187" />
            <source>Maximum I-frame size</source>
            <translation>Maximale I-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="188" />
            <source>Maximum P-frame size</source>
            <translation>Maximale P-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="189" />
            <source>Maximum B-frame size</source>
            <translation>Maximale B-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="190" />
            <source>Maximum Br-frame size</source>
            <translation>Maximale Br-Frame-Größe</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="191" />
            <source>Quantizer I-frames</source>
            <translation>Quantisierer I-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="192" />
            <source>Quantizer P-frames</source>
            <translation>Quantisierer P-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="193" />
            <source>Quantizer B-frames</source>
            <translation>Quantisierer B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="194" />
            <source>Maximum Quantizer</source>
            <translation>Maximaler Quantisierer</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="195" />
            <source>Minimum Quantizer</source>
            <translation>Minimaler Quantisierer</translation>
        </message>
    </context>
    <context>
        <name>IGOPStructurePage</name>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="77" />
            <source>GOP Structure Page</source>
            <translation>GOP-Struktur-Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="78" />
            <source>Enable scene detection</source>
            <translation>Szenenerkennung einschalten</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="79" />
            <source>I-frame settings</source>
            <translation>I-Frame-Einstellungen</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="80" />
            <source>I-frame interval</source>
            <translation>I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="81" />
            <source>Min. I-frame distance</source>
            <translation>Min. I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="82" />
            <source>Mark every</source>
            <translation>Jeden</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="83" />
            <source>I-frame as IDR.</source>
            <translation>. I-Frame als IDR markieren.</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="84" />
            <source>Fixed I-frames distance</source>
            <translation>Fester I-Frame-Abstand</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="85" />
            <source>B-frame settings</source>
            <translation>B-Frame-Einstellungen</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="86" />
            <source>Adaptive B-frame placement</source>
            <translation>Adaptive B-Frame-Platzierung</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="88" />
            <source>Pyramidal structure for B-frames</source>
            <translation>Pyramidenstruktur für B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="89" />
            <source>Number of B-frames</source>
            <translation>Anzahl der B-Frames</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="91" />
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
            <location filename="../src/pages/RateDistortionPage.cpp" line="119" />
            <source>Rate Distortion Page</source>
            <translation>Rate-Distortion-Seite</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="120" />
            <source>Fast intra decisions</source>
            <translation>Schnelle Intra-Entscheidungen</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="121" />
            <source>Fast inter decisions</source>
            <translation>Schnelle Inter-Entscheidungen</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="122" />
            <source>Simplified RD optimization</source>
            <translation>Vereinfachte RD-Optimierung</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="123" />
            <source> Hadamard transformation</source>
            <translation> Hadamard-Transformation</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="124" />
            <source>Adaptive quantization</source>
            <translation>Adaptive Quantisierung</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="125" />
            <source>Brightness based</source>
            <translation>Nach Helligkeit</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="126" />
            <location filename="../src/pages/RateDistortionPage.cpp" line="128" />
            <location filename="../src/pages/RateDistortionPage.cpp" line="130" />
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="127" />
            <source>Contrast based</source>
            <translation>Nach Kontrast</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="129" />
            <source>Complexity based</source>
            <translation>Nach Komplexität</translation>
        </message>
    </context>
    <context>
        <name>IVideoFormatPage</name>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="94" />
            <source>Video Format Page</source>
            <translation>Videoformatseite</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="95" />
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="96" />
            <location filename="../src/pages/VideoFormatPage.cpp" line="100" />
            <source>x</source>
            <translation>x</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="97" />
            <source>Keep Aspect Ratio</source>
            <translation>Seitenverhältnis
beibehalten</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="98" />
            <source>Frame Rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="99" />
            <source>Pixel aspect ratio</source>
            <translation>Pixel-Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="101" />
            <source>Picture structure</source>
            <translation>Bildstruktur</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="102" />
            <source>Field Order</source>
            <translation>Halbbildreihenfolge</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="103" />
            <source>Pulldown</source>
            <translation>Pulldown</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="104" />
            <source>Chroma Format</source>
            <translation>Chroma-Format</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="105" />
            <source>Bit-depth Luma</source>
            <translation>Bittiefe Luma</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="106" />
            <source>Bit-depth Chroma</source>
            <translation>Bittiefe Chroma</translation>
        </message>
    </context>
    <context>
        <name>MiscPage</name>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="88" />
            <source>CAVLC</source>
            <translation>CAVLC</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="89" />
            <source>CABAC</source>
            <translation>CABAC</translation>
        </message>
    </context>
    <context>
        <name>MotionEstimationPage</name>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="77" />
            <source>16 x 16</source>
            <translation>16 x 16</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="78" />
            <source>8 x 8</source>
            <translation>8 x 8</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="82" />
            <source>Full</source>
            <translation>Ganz</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="83" />
            <source>Half</source>
            <translation>Halb</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="84" />
            <source>Quarter</source>
            <translation>Viertel</translation>
        </message>
    </context>
    <context>
        <name>PresetDescription</name>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="22" />
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="23" />
            <source>%1 fps</source>
            <translation>%1 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="24" />
            <source>%1 or %2 fps</source>
            <translation>%1 oder %2 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="25" />
            <source>%1 profile at level %2</source>
            <translation>Profil %1, Level %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="26" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="27" />
            <source>%1: %2, peak %3</source>
            <translation>%1: %2, Spitze %3</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="28" />
            <source>%1: quantizers %2/%3/%4 (I/P/B)</source>
            <translation>%1: Quantisierer %2/%3/%4 (I/P/B)</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="29" />
            <source>, </source>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>VideoFormatPage</name>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="10" />
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="11" />
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="12" />
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="13" />
            <source>16:9</source>
            <translation>16:9</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="17" />
            <source>7.60</source>
            <translation>7.60</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="18" />
            <source>9.10</source>
            <translation>9.10</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="19" />
            <source>10.00</source>
            <translation>10.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="20" />
            <source>12.50</source>
            <translation>12.50</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="21" />
            <source>12.80</source>
            <translation>12.80</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="22" />
            <source>15.00</source>
            <translation>15.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="23" />
            <source>23.98</source>
            <translation>23.98</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="24" />
            <source>24.00</source>
            <translation>24.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="25" />
            <source>25.00</source>
            <translation>25.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="26" />
            <source>29.97</source>
            <translation>29.97</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="27" />
            <source>30.00</source>
            <translation>30.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="28" />
            <source>50.00</source>
            <translation>50.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="29" />
            <source>59.94</source>
            <translation>59.94</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="30" />
            <source>60.00</source>
            <translation>60.00</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="34" />
            <source>Progressive</source>
            <translation>Progressiv</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="35" />
            <source>Interlaced</source>
            <translation>Interlaced</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="36" />
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="40" />
            <source>Top Field First</source>
            <translation>Oberes zuerst</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="41" />
            <source>Bot Field First</source>
            <translation>Unteres zuerst</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="46" />
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="47" />
            <source>2:3</source>
            <translation>2:3</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="48" />
            <source>3:2</source>
            <translation>3:2</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="49" />
            <source>2:3 P</source>
            <translation>2:3 P</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="50" />
            <source>3:2 P</source>
            <translation>3:2 P</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="51" />
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="52" />
            <source>2:2</source>
            <translation>2:2</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="53" />
            <source>3:3</source>
            <translation>3:3</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="57" />
            <source>4:0:0</source>
            <translation>4:0:0</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="58" />
            <source>4:2:0</source>
            <translation>4:2:0</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="59" />
            <source>4:2:2</source>
            <translation>4:2:2</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="60" />
            <source>4:4:4</source>
            <translation>4:4:4</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="64" />
            <source>8 bits</source>
            <translation>8 Bit</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="65" />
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

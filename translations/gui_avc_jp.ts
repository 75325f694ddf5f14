<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>AVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="42" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC ビデオエンコーダ ダイアログ</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="77" />
            <source>Basic Settings</source>
            <translation>基本設定</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="83" />
            <source>Advanced Settings</source>
            <translation>詳細設定</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="46" />
            <source>Quorvane AVC Video Encoder</source>
            <translation>Quorvane AVC ビデオエンコーダ</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="90" />
            <source>The settings could not be saved to
%1</source>
            <translation>設定を次の場所に保存できませんでした:
%1</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="95" />
            <source>Load Config File...</source>
            <translation>設定ファイルを読み込む...</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="96" />
            <source>Config Files (*.cfg *.ini);;MPEG Files (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg *.mpg *.mpv *.mxf *.trp *.ts *.vob *.ifo)</source>
            <translation>設定ファイル (*.cfg *.ini);;MPEG ファイル (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg *.mpg *.mpv *.mxf *.trp *.ts *.vob *.ifo)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="106" />
            <source>Save Config File...</source>
            <translation>設定ファイルを保存...</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="106" />
            <source>Config Files (*.cfg *.ini)</source>
            <translation>設定ファイル (*.cfg *.ini)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="113" />
            <source>File already exists.
Do you want to overwrite it?</source>
            <translation>ファイルは既に存在します。
上書きしますか?</translation>
        </message>
        <message>
            <location filename="../src/dialog/SettingsCheck.cpp" line="54" />
            <source>The encoder library is not loaded.</source>
            <translation>エンコーダライブラリが読み込まれていません。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="27" />
            <source>picture size</source>
            <translation>画像サイズ</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="28" />
            <source>frame rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="29" />
            <source>pixel aspect ratio</source>
            <translation>ピクセルアスペクト比</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="49" />
            <source>not a local file that can be read</source>
            <translation>読み取れるローカルファイルではありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="50" />
            <source>not a video file that can be read</source>
            <translation>読み取れるビデオファイルではありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="51" />
            <source>no video stream</source>
            <translation>ビデオストリームがありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="52" />
            <source>reading the file took too long</source>
            <translation>ファイルの読み取りに時間がかかりすぎました</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="82" />
            <source>%1 × %2</source>
            <translation>%1 × %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="84" />
            <source>turned %1° for display</source>
            <translation>表示時に %1° 回転</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="86" />
            <source>%1 fps</source>
            <translation>%1 fps</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="88" />
            <source>%1 with 3:2 pulldown</source>
            <translation>%1 (3:2 プルダウン)</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="90" />
            <source>%1 interlaced</source>
            <translation>%1 インターレース</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="92" />
            <source>%1 progressive</source>
            <translation>%1 プログレッシブ</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="95" />
            <source>variable frame rate</source>
            <translation>可変フレームレート</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="98" />
            <source>top field first</source>
            <translation>トップフィールドファースト</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="100" />
            <source>bottom field first</source>
            <translation>ボトムフィールドファースト</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="105" />
            <source>%1/%2 bits</source>
            <translation>%1/%2 ビット</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="107" />
            <source>%1 bits</source>
            <translation>%1 ビット</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="109" />
            <source>Taken from %1: %2</source>
            <translation>%1 から取得: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="116" />
            <source>Kept as the host locked them: %1.</source>
            <translation>ホストがロックしているため保持: %1。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="119" />
            <source>Its frame rate varies: %1 fps is the rate most of its frames keep.</source>
            <translation>フレームレートが変化します: %1 fps は大部分のフレームが保つレートです。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="121" />
            <source>%1 fps is no broadcast or film frame rate.</source>
            <translation>%1 fps は放送や映画のフレームレートではありません。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="124" />
            <source>Its picture size changes further on, to %1 × %2; the first size was taken.</source>
            <translation>画像サイズが途中で %1 × %2 に変わります。最初のサイズを取得しました。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="136" />
            <source>%1 %2 to %3</source>
            <translation>%1 を %2 から %3 に</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="141" />
            <source>The GOP follows the new rate into the preset's %1 variant: %2.</source>
            <translation>GOP は新しいレートに合わせてプリセットの %1 版に従います: %2。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="138" />
            <source>Nothing was taken from %1: %2</source>
            <translation>%1 からは何も取得されませんでした: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="56" />
            <source>line %1: %2</source>
            <translation>%1 行目: %2</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="30" />
            <source>%1 is not a setting</source>
            <translation>%1 は設定項目ではありません</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="32" />
            <source>%1 is not a setting; did you mean %2?</source>
            <translation>%1 は設定項目ではありません。%2 のことですか?</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="33" />
            <source>%1 has no value and is read as %2</source>
            <translation>%1 には値がないため、%2 として読み込まれます</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="34" />
            <source>%1 has no value and is not read</source>
            <translation>%1 には値がないため、読み込まれません</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="35" />
            <source>%1 = %2 is read as %3</source>
            <translation>%1 = %2 は %3 として読み込まれます</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="37" />
            <source>%1 = %2 does not fit the setting and is read as %3</source>
            <translation>%1 = %2 は設定の範囲に収まらないため、%3 として読み込まれます</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="39" />
            <source>%1 = %2 is not read: the setting takes a list in braces, {...}</source>
            <translation>%1 = %2 は読み込まれません。この設定には波括弧で囲んだリスト {...} が必要です</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="41" />
            <source>%1 is given again and is not read; the one on line %2 counts</source>
            <translation>%1 は重複しているため読み込まれません。%2 行目の値が使われます</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="43" />
            <source>%1 stands before the section [%2] and is not read</source>
            <translation>%1 はセクション [%2] より前にあるため、読み込まれません</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="45" />
            <source>[%1] is another section than [%2]; its keys are not read</source>
            <translation>[%1] は [%2] とは別のセクションです。そのキーは読み込まれません</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="48" />
            <source>[%1] is given again (first on line %2); a save changes only the first one</source>
            <translation>[%1] が再び現れています (最初は %2 行目)。保存で変更されるのは最初のものだけです</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="50" />
            <source>there is no section [%1]: no setting is read</source>
            <translation>セクション [%1] がありません。設定は何も読み込まれません</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogFiles.cpp" line="54" />
            <source>Not shown: %1 more of the file's warnings.</source>
            <translation>表示されていないファイルの警告: あと %1 件</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="48" />
            <source>[%1] is not a section header: blanks stand before it</source>
            <translation>[%1] の前に空白があるため、セクションの見出しとして読み込まれません</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="59" />
            <source>the file is %1 with a byte-order mark: the load reads it as text, and a save writes it back so</source>
            <translation>このファイルは BOM 付きの %1 です。テキストとして読み込まれ、保存時も同じ形式で書き戻されます</translation>
        </message>
        <message>
            <location filename="../src/settings/ConfigLint.cpp" line="64" />
            <source>the file holds NUL bytes and is not UTF-16: it is not a text file, and a save refuses to replace it</source>
            <translation>このファイルには NUL バイトが含まれ、UTF-16 でもありません。テキストファイルではないため、保存時に置き換えられません</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="113" />
            <source>GOP Structure</source>
            <translation>GOP 構造</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="114" />
            <source>Motion Estimation</source>
            <translation>動き推定</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="115" />
            <source>Rate Distortion</source>
            <translation>レート歪み</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="116" />
            <source>Miscellaneous</source>
            <translation>その他</translation>
        </message>
    </context>
    <context>
        <name>BasicPage</name>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="39" />
            <source>Video Format</source>
            <translation>ビデオフォーマット</translation>
        </message>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="39" />
            <source>Bitrate</source>
            <translation>ビットレート</translation>
        </message>
    </context>
    <context>
        <name>BitratePage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="94" />
            <source>Constant Bitrate</source>
            <translation>固定ビットレート</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="95" />
            <source>Variable Bitrate</source>
            <translation>可変ビットレート</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="96" />
            <source>Const. Quality - Constant Quantizer</source>
            <translation>品質固定 - 固定量子化</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="97" />
            <source>Const. Quality - Average Quantizer</source>
            <translation>品質固定 - 平均量子化</translation>
        </message>
    </context>
    <context>
        <name>IAVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="184" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC ビデオエンコーダ ダイアログ</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="185" />
            <source>Preset:</source>
            <translation>プリセット:</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="186" />
            <source>Click this button to load/restore the default settings for selected preset.</source>
            <translation>選択したプリセットの既定の設定を読み込む/元に戻すには、このボタンをクリックします。</translation>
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
            <translation>情報ウィンドウ</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="197" />
            <source>Basic Settings</source>
            <translation>基本設定</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="199" />
            <source>Advanced Video Settings</source>
            <translation>詳細ビデオ設定</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="201" />
            <source>Miscellaneous</source>
            <translation>その他</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="207" />
            <source>The preset whose defaults the settings start from: choosing one replaces every setting. Point at a preset in the open list to see what it is.</source>
            <translation>設定の出発点となる既定値のプリセットです。選ぶとすべての設定が置き換わります。開いた一覧でプリセットを指すと内容が表示されます。</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="212" />
            <source>Load the settings of a config file (.cfg or .ini) (%1)</source>
            <translation>設定ファイル (.cfg または .ini) から設定を読み込みます (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="216" />
            <source>Save the settings to a config file (%1)</source>
            <translation>設定を設定ファイルに保存します (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="218" />
            <source>Accept the settings and close the dialog; refused while the check finds errors (%1)</source>
            <translation>設定を確定してダイアログを閉じます。チェックでエラーがある間はできません (%1)</translation>
        </message>
        <message>
            <location filename="../src/dialog/DialogForm.cpp" line="223" />
            <source>Close the dialog and keep the settings as they were (%1)</source>
            <translation>設定を変更せずにダイアログを閉じます (%1)</translation>
        </message>
    </context>
    <context>
        <name>IAdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="92" />
            <source>Advanced Page</source>
            <translation>詳細ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="94" />
            <source>Profile:</source>
            <translation>プロファイル:</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="95" />
            <source>Level:</source>
            <translation>レベル:</translation>
        </message>
    </context>
    <context>
        <name>IBasicPage</name>
        <message>
            <location filename="../src/pages/BasicPage.cpp" line="29" />
            <source>Basic Page</source>
            <translation>基本ページ</translation>
        </message>
    </context>
    <context>
        <name>IBitratePage</name>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="53" />
            <source>Bitrate buffer [bytes]</source>
            <translation>ビットレートバッファ [バイト]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="54" />
            <source>VBV buffer initial [%]</source>
            <translation>VBV バッファ初期値 [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="55" />
            <source>VBV buffer target [%]</source>
            <translation>VBV バッファ目標値 [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="56" />
            <location filename="../src/pages/BitratePage.cpp" line="59" />
            <source>Bitrate buffer [bits]</source>
            <translation>ビットレートバッファ [ビット]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="57" />
            <source>VBV buffer initial [bits]</source>
            <translation>VBV バッファ初期値 [ビット]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="58" />
            <source>VBV buffer target [bits]</source>
            <translation>VBV バッファ目標値 [ビット]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="60" />
            <source>VBV buffer initial [90 kHz]</source>
            <translation>VBV バッファ初期値 [90 kHz]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="61" />
            <source>VBV buffer target [90 kHz]</source>
            <translation>VBV バッファ目標値 [90 kHz]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="65" />
            <source>Bitrate buffer</source>
            <translation>ビットレートバッファ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="68" />
            <source>VBV buffer initial</source>
            <translation>VBV バッファ初期値</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="71" />
            <source>VBV buffer target</source>
            <translation>VBV バッファ目標値</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="179" />
            <source>Bitrate Page</source>
            <translation>ビットレートページ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="180" />
            <source>Bitrate Mode</source>
            <translation>ビットレートモード</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="181" />
            <source>Target Bitrate (bps)</source>
            <translation>目標ビットレート (bps)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="182" />
            <source>Max bitrate (bps)</source>
            <translation>最大ビットレート (bps)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="183" />
            <source>Buffers</source>
            <translation>バッファ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="184" />
            <source>Units</source>
            <translation>単位</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="186" />
            <source>Bitrate buffer [bytes], VBV buffers [%]</source>
            <translation>ビットレートバッファ [バイト]、
VBV バッファ [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="188" />
            <source>Bitrate buffer [bits], VBV buffers [bits]</source>
            <translation>ビットレートバッファ [ビット]、
VBV バッファ [ビット]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="190" />
            <source>Bitrate buffer [bits], VBV buffers [90  kHz clock]</source>
            <translation>ビットレートバッファ [ビット]、
VBV バッファ [90 kHz クロック]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="194" />
            <source>HRD conformance</source>
            <translation>HRD 準拠</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="195" />
            <source>Maximum I-frame size</source>
            <translation>最大 I フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="196" />
            <source>Maximum P-frame size</source>
            <translation>最大 P フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="197" />
            <source>Maximum B-frame size</source>
            <translation>最大 B フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="198" />
            <source>Maximum Br-frame size</source>
            <translation>最大 Br フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="199" />
            <source>Quantizer I-frames</source>
            <translation>I フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="200" />
            <source>Quantizer P-frames</source>
            <translation>P フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="201" />
            <source>Quantizer B-frames</source>
            <translation>B フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="202" />
            <source>Maximum Quantizer</source>
            <translation>最大量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="203" />
            <source>Minimum Quantizer</source>
            <translation>最小量子化</translation>
        </message>
    </context>
    <context>
        <name>IGOPStructurePage</name>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="79" />
            <source>GOP Structure Page</source>
            <translation>GOP 構造ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="80" />
            <source>Enable scene detection</source>
            <translation>シーン検出を有効にする</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="81" />
            <source>I-frame settings</source>
            <translation>I フレーム設定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="82" />
            <source>I-frame interval</source>
            <translation>I フレーム間隔</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="83" />
            <source>Min. I-frame distance</source>
            <translation>最小 I フレーム距離</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="84" />
            <source>Mark every</source>
            <translation>IDR にする I フレーム:</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="85" />
            <source>I-frame as IDR.</source>
            <translation>枚ごと</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="86" />
            <source>Fixed I-frames distance</source>
            <translation>I フレーム距離を固定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="87" />
            <source>B-frame settings</source>
            <translation>B フレーム設定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="88" />
            <source>Adaptive B-frame placement</source>
            <translation>適応 B フレーム配置</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="90" />
            <source>Pyramidal structure for B-frames</source>
            <translation>B フレームのピラミッド構造</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="91" />
            <source>Number of B-frames</source>
            <translation>B フレーム数</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="93" />
            <source>B-frames as reference frames</source>
            <translation>B フレームを参照フレームにする</translation>
        </message>
    </context>
    <context>
        <name>IMiscPage</name>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="43" />
            <source>Miscallaneous Page</source>
            <translation>その他ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="44" />
            <source>Deblocking filter</source>
            <translation>デブロッキングフィルタ</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="45" />
            <source>Entropy coding mode</source>
            <translation>エントロピー符号化モード</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="46" />
            <source>Threads</source>
            <translation>スレッド数</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="47" />
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <location filename="../src/pages/MiscPage.cpp" line="48" />
            <source>Slices per picture</source>
            <translation>ピクチャあたりのスライス数</translation>
        </message>
    </context>
    <context>
        <name>IMotionEstimationPage</name>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="35" />
            <source>Motion Estimation Page</source>
            <translation>動き推定ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="36" />
            <source>Macroblock search block size</source>
            <translation>探索ブロックサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="37" />
            <source>Subpixel search depth</source>
            <translation>サブピクセル探索精度</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="38" />
            <source>Reference frames</source>
            <translation>参照フレーム数</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="39" />
            <source>Motion vector search range</source>
            <translation>動きベクトル探索範囲</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="41" />
            <source>Weighted prediction for P-frames</source>
            <translation>P フレームの重み付き予測</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="43" />
            <source>Fast multi-reference frame search</source>
            <translation>高速マルチ参照フレーム探索</translation>
        </message>
        <message>
            <location filename="../src/pages/MotionEstimationPage.cpp" line="44" />
            <source>Fast sub-block search</source>
            <translation>高速サブブロック探索</translation>
        </message>
    </context>
    <context>
        <name>IRateDistortionPage</name>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="121" />
            <source>Rate Distortion Page</source>
            <translation>レート歪みページ</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="122" />
            <source>Fast intra decisions</source>
            <translation>高速イントラ判定</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="123" />
            <source>Fast inter decisions</source>
            <translation>高速インター判定</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="124" />
            <source>Simplified RD optimization</source>
            <translation>簡易 RD 最適化</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="125" />
            <source> Hadamard transformation</source>
            <translation> アダマール変換</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="126" />
            <source>Adaptive quantization</source>
            <translation>適応量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="127" />
            <source>Brightness based</source>
            <translation>輝度ベース</translation>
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
            <translation>コントラストベース</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="131" />
            <source>Complexity based</source>
            <translation>複雑度ベース</translation>
        </message>
    </context>
    <context>
        <name>IVideoFormatPage</name>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="96" />
            <source>Video Format Page</source>
            <translation>ビデオフォーマットページ</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="97" />
            <source>Resolution</source>
            <translation>解像度</translation>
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
            <translation>アスペクト比を維持</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="100" />
            <source>Frame Rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="101" />
            <source>Pixel aspect ratio</source>
            <translation>ピクセルアスペクト比</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="103" />
            <source>Picture structure</source>
            <translation>ピクチャ構造</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="104" />
            <source>Field Order</source>
            <translation>フィールド順序</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="105" />
            <source>Pulldown</source>
            <translation>プルダウン</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="106" />
            <source>Chroma Format</source>
            <translation>クロマフォーマット</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="107" />
            <source>Bit-depth Luma</source>
            <translation>輝度ビット深度</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="108" />
            <source>Bit-depth Chroma</source>
            <translation>色差ビット深度</translation>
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
            <translation>整数</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="111" />
            <source>Half</source>
            <translation>1/2</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="112" />
            <source>Quarter</source>
            <translation>1/4</translation>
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
            <translation>%1 または %2 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="24" />
            <source>%1 profile at level %2</source>
            <translation>%1 プロファイル、レベル %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="25" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="26" />
            <source>%1: %2, peak %3</source>
            <translation>%1: %2、ピーク %3</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="27" />
            <source>%1: quantizers %2/%3/%4 (I/P/B)</source>
            <translation>%1: 量子化値 %2/%3/%4 (I/P/B)</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="28" />
            <source>, </source>
            <translation>、</translation>
        </message>
    </context>
    <context>
        <name>RateDistortionPage</name>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="65" />
            <source>0 (not used)</source>
            <translation>0 (不使用)</translation>
        </message>
    </context>
    <context>
        <name>SettingTips</name>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="198" />
            <source>(key: %1)</source>
            <translation>(キー: %1)</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="19" />
            <source>Picture width in pixels (the first number of the resolution).</source>
            <translation>画像の幅 (ピクセル、解像度の最初の数値)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="21" />
            <source>Picture height in pixels: the lines of a whole frame, both fields together.</source>
            <translation>画像の高さ (ピクセル): 両フィールドを合わせたフレーム全体のライン数。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="24" />
            <source>Changes the height with the width, and the width with the height, so that the picture keeps the shape chosen beside it.</source>
            <translation>幅に合わせて高さを、高さに合わせて幅を変え、横で選んだ縦横比を保ちます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="27" />
            <source>The picture shape the size keeps: 4:3, 16:9, 1:1, or the current one (Custom).</source>
            <translation>サイズが保つ縦横比: 4:3、16:9、1:1、または現在の比率 (カスタム)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="30" />
            <source>Pictures per second; 23.98, 29.97 and 59.94 stand for the exact rates 24000/1001, 30000/1001 and 60000/1001.</source>
            <translation>1 秒あたりのフレーム数。23.98、29.97、59.94 は正確には 24000/1001、30000/1001、60000/1001 です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="33" />
            <source>Pixel aspect ratio, width part: the shape of one pixel on the display (the H.264 sample aspect ratio); 1 x 1 is square.</source>
            <translation>ピクセルアスペクト比の幅: 表示上の 1 ピクセルの形 (H.264 のサンプルアスペクト比)。1 x 1 は正方形です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="36" />
            <source>Pixel aspect ratio, height part (the H.264 sample aspect ratio); 1 x 1 is square.</source>
            <translation>ピクセルアスペクト比の高さ (H.264 のサンプルアスペクト比)。1 x 1 は正方形です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="39" />
            <source>How pictures are coded: as progressive frames, as interlaced fields, or frame and field mixed per macroblock pair (MBAFF).</source>
            <translation>ピクチャの符号化方法: プログレッシブのフレーム、インターレースのフィールド、またはマクロブロックペアごとの切り替え (MBAFF)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="41" />
            <source>Which field of an interlaced picture is shown first: the top field (first line) or the bottom field.</source>
            <translation>インターレース画像で先に表示するフィールド: トップフィールド (先頭ライン) またはボトムフィールド。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="44" />
            <source>A repeat pattern that shows film frames at a video rate (2:3 pulldown plays 23.98 fps as 29.97 fps); signalled to the player, the frames are coded once.</source>
            <translation>フィルムのフレームをビデオのレートで表示する繰り返しパターン (2:3 プルダウンは 23.98 fps を 29.97 fps で再生)。プレーヤーに通知され、フレームは一度だけ符号化されます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="48" />
            <source>Colour sampling: 4:2:0 halves the colour resolution both ways, 4:2:2 only across, 4:4:4 keeps it whole, 4:0:0 is greyscale.</source>
            <translation>色のサンプリング: 4:2:0 は色の解像度を縦横とも半分、4:2:2 は横だけ半分、4:4:4 はそのまま、4:0:0 はグレースケールです。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="51" />
            <source>Bits per brightness sample: 8, or 10 with the High10, High422 and High444 profiles.</source>
            <translation>輝度サンプルあたりのビット数: 8、または High10、High422、High444 プロファイルでは 10。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="55" />
            <source>Bits per colour sample: 8, or 10 with the High10, High422 and High444 profiles.</source>
            <translation>色差サンプルあたりのビット数: 8、または High10、High422、High444 プロファイルでは 10。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="59" />
            <source>How the stream's size is controlled: a constant or a variable bit rate, or a constant or average quantizer (a quality without a rate target).</source>
            <translation>ストリームのサイズの制御方法: 固定または可変ビットレート、あるいは固定または平均量子化 (レート目標のない品質指定)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="63" />
            <source>The average rate the rate control aims for, in bits per second.</source>
            <translation>レート制御が目指す平均レート (ビット/秒)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="65" />
            <source>The highest rate a variable bit rate stream may reach, in bits per second (the peak rate of the decoder model).</source>
            <translation>可変ビットレートのストリームが達してよい最高レート (ビット/秒、デコーダモデルのピークレート)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="68" />
            <source>Size of the decoder's buffer that the stream must fit (the H.264 coded picture buffer), in the units chosen above.</source>
            <translation>ストリームが収まる必要のあるデコーダのバッファサイズ (H.264 の符号化ピクチャバッファ)。単位は上で選んだもの。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="71" />
            <source>How the buffer size and the two buffer levels are counted: bytes and percent, bits and bits, or bits and ticks of the 90 kHz clock.</source>
            <translation>バッファサイズと 2 つのバッファ量の数え方: バイトとパーセント、ビットとビット、またはビットと 90 kHz クロックのティック。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="73" />
            <source>How full the decoder's buffer is before it takes out the first picture, in the units chosen above.</source>
            <translation>最初のピクチャを取り出す前のデコーダバッファの充填量。単位は上で選んだもの。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="76" />
            <source>How full the rate control keeps the decoder's buffer, in the units chosen above.</source>
            <translation>レート制御が保つデコーダバッファの充填量。単位は上で選んだもの。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="78" />
            <source>Keeps the stream within the H.264 decoder model (hypothetical reference decoder) with its buffer and peak rate, as players and discs require.</source>
            <translation>プレーヤーやディスクが求めるとおり、ストリームを H.264 のデコーダモデル (仮想参照デコーダ) のバッファとピークレートの範囲に収めます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="81" />
            <source>The most bits one I-frame may take; 0 sets no limit.</source>
            <translation>1 つの I フレームが使える最大ビット数。0 は制限なし。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="82" />
            <source>The most bits one P-frame may take; 0 sets no limit.</source>
            <translation>1 つの P フレームが使える最大ビット数。0 は制限なし。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="83" />
            <source>The most bits one B-frame may take; 0 sets no limit.</source>
            <translation>1 つの B フレームが使える最大ビット数。0 は制限なし。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="85" />
            <source>The most bits one reference B-frame may take; 0 sets no limit.</source>
            <translation>1 つの参照 B フレームが使える最大ビット数。0 は制限なし。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="86" />
            <source>The quantizer of I-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>量子化モードでの I フレームの量子化値。小さいほど高画質でストリームが大きくなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="88" />
            <source>The quantizer of P-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>量子化モードでの P フレームの量子化値。小さいほど高画質でストリームが大きくなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="90" />
            <source>The quantizer of B-frames in the quantizer modes: lower gives better pictures and a larger stream.</source>
            <translation>量子化モードでの B フレームの量子化値。小さいほど高画質でストリームが大きくなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="93" />
            <source>The highest quantizer the encoder may use: how coarse a picture may get at most.</source>
            <translation>エンコーダが使える最大の量子化値: ピクチャがどこまで粗くなってよいか。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="95" />
            <source>The lowest quantizer the encoder may use: keeps easy pictures from taking more bits than they need.</source>
            <translation>エンコーダが使える最小の量子化値: 簡単なピクチャが必要以上のビットを使わないようにします。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="99" />
            <source>The H.264 profile: the coding tools a player must support (Baseline, Main, High and the High profiles for 10 bits and more colour).</source>
            <translation>H.264 プロファイル: プレーヤーが対応すべき符号化ツール (Baseline、Main、High、10 ビットや広い色のための High 系プロファイル)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="102" />
            <source>The H.264 level: the picture size, frame rate, bit rate and buffer a player must handle at most.</source>
            <translation>H.264 レベル: プレーヤーが扱うべき最大の画像サイズ、フレームレート、ビットレート、バッファ。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="106" />
            <source>Starts a new I-frame where the scene changes.</source>
            <translation>シーンが変わる所で新しい I フレームを始めます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="108" />
            <source>The longest distance between two I-frames, in frames (the GOP length).</source>
            <translation>2 つの I フレームの最大間隔 (フレーム数、GOP の長さ)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="111" />
            <source>The shortest distance between two I-frames, in frames, also at scene changes.</source>
            <translation>2 つの I フレームの最小間隔 (フレーム数)。シーンチェンジでも守られます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="114" />
            <source>Every how many I-frames one is an IDR frame, where a player can start decoding.</source>
            <translation>何個の I フレームごとに 1 つを IDR フレーム (プレーヤーが復号を始められる位置) にするか。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="116" />
            <source>Keeps every I-frame at exactly the interval, whatever the scenes do.</source>
            <translation>シーンにかかわらず、すべての I フレームを正確に間隔どおりに置きます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="119" />
            <source>Lets the encoder choose how many B-frames go between two P-frames, up to the number given.</source>
            <translation>2 つの P フレームの間に入れる B フレームの数を、指定した数までエンコーダに選ばせます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="122" />
            <source>Predicts B-frames from other B-frames (a B-pyramid): better compression with two or more B-frames.</source>
            <translation>B フレームを他の B フレームから予測します (B ピラミッド)。B フレームが 2 つ以上のとき圧縮が良くなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="124" />
            <source>The number of B-frames between two P-frames.</source>
            <translation>2 つの P フレームの間の B フレーム数。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="125" />
            <source>Lets other pictures be predicted from B-frames.</source>
            <translation>他のピクチャを B フレームから予測できるようにします。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="128" />
            <source>The smallest block the motion search tries: 16 x 16 is faster, 8 x 8 follows finer motion.</source>
            <translation>動き探索が試す最小のブロック: 16 x 16 は高速、8 x 8 は細かい動きに追従します。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="132" />
            <source>How exact motion vectors are: full, half or quarter pixels; finer is better and slower.</source>
            <translation>動きベクトルの精度: 整数、1/2、1/4 ピクセル。細かいほど高品質で低速です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="136" />
            <source>How many earlier pictures a picture may be predicted from (reference frames).</source>
            <translation>ピクチャの予測に使える過去のピクチャの数 (参照フレーム)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="139" />
            <source>How far the motion search looks around each block, in pixels.</source>
            <translation>動き探索が各ブロックの周りを探す範囲 (ピクセル)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="141" />
            <source>Weighted prediction of P-frames: fades and changes of brightness take fewer bits.</source>
            <translation>P フレームの重み付き予測: フェードや明るさの変化が少ないビットで済みます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="144" />
            <source>Searches the further reference frames less thoroughly: faster, the stream a little larger.</source>
            <translation>遠い参照フレームの探索を簡略化します: 高速になり、ストリームが少し大きくなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="148" />
            <source>Searches the smaller blocks less thoroughly: faster, the stream a little larger.</source>
            <translation>小さいブロックの探索を簡略化します: 高速になり、ストリームが少し大きくなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="152" />
            <source>Chooses the intra prediction of each block from fewer trials: faster.</source>
            <translation>各ブロックのイントラ予測を少ない試行で選びます: 高速です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="155" />
            <source>Chooses the inter prediction of each block from fewer trials: faster.</source>
            <translation>各ブロックのインター予測を少ない試行で選びます: 高速です。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="158" />
            <source>A simpler rate-distortion optimization: faster, a little less efficient.</source>
            <translation>簡易なレート歪み最適化: 高速ですが、効率は少し下がります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="161" />
            <source>Weighs prediction errors through the Hadamard transform (SATD) instead of plain differences: better decisions, a little slower.</source>
            <translation>予測誤差を単純な差分ではなくアダマール変換 (SATD) で評価します: 判定が良くなり、少し遅くなります。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="164" />
            <source>How strongly the quantizer adapts to the brightness of an area (the eye sees errors in dark and bright areas differently); 0 turns it off.</source>
            <translation>領域の明るさに応じて量子化をどれだけ強く変えるか (暗い所と明るい所では誤差の見え方が異なります)。0 で無効。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="168" />
            <source>How strongly the quantizer adapts to the contrast of an area; 0 turns it off.</source>
            <translation>領域のコントラストに応じて量子化をどれだけ強く変えるか。0 で無効。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="171" />
            <source>How strongly the quantizer adapts to the detail of an area; 0 turns it off.</source>
            <translation>領域の細かさに応じて量子化をどれだけ強く変えるか。0 で無効。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="175" />
            <source>The H.264 in-loop filter that smooths the edges between blocks.</source>
            <translation>ブロック間の境界を滑らかにする H.264 のループ内フィルタ。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="176" />
            <source>How the coded data is packed: CABAC is smaller, CAVLC is easier to decode (the only one Baseline allows).</source>
            <translation>符号化データの詰め方: CABAC は小さく、CAVLC は復号が容易です (Baseline で使えるのは CAVLC のみ)。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="179" />
            <source>Slices per picture: more slices decode in parallel and contain errors, at a small cost in size.</source>
            <translation>ピクチャあたりのスライス数: 多いほど並列に復号でき、エラーの影響を抑えますが、サイズが少し増えます。</translation>
        </message>
        <message>
            <location filename="../src/pages/SettingTips.cpp" line="183" />
            <source>How many threads encode at once; Auto uses every processor.</source>
            <translation>同時に符号化するスレッド数。自動ではすべてのプロセッサを使います。</translation>
        </message>
    </context>
    <context>
        <name>VideoFormatPage</name>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="25" />
            <source>Custom</source>
            <translation>カスタム</translation>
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
            <translation>プログレッシブ</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="50" />
            <source>Interlaced</source>
            <translation>インターレース</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="51" />
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="57" />
            <source>Top Field First</source>
            <translation>トップ先行</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="58" />
            <source>Bot Field First</source>
            <translation>ボトム先行</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="65" />
            <source>Off</source>
            <translation>オフ</translation>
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
            <translation>自動</translation>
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
            <translation>8 ビット</translation>
        </message>
        <message>
            <location filename="../src/settings/ChoiceItems.cpp" line="89" />
            <source>10 bits</source>
            <translation>10 ビット</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Constant Bitrate</source>
            <translation>固定ビットレート</translation>
        </message>
        <message>
            <source>Variable Bitrate</source>
            <translation>可変ビットレート</translation>
        </message>
        <message>
            <source>Const. Quality - Constant Quantizer</source>
            <translation>品質固定 - 固定量子化</translation>
        </message>
        <message>
            <source>Const. Quality - Average Quantizer</source>
            <translation>品質固定 - 平均量子化</translation>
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
            <translation>整数</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>1/2</translation>
        </message>
        <message>
            <source>Quarter</source>
            <translation>1/4</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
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
            <translation>プログレッシブ</translation>
        </message>
        <message>
            <source>Interlaced</source>
            <translation>インターレース</translation>
        </message>
        <message>
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <source>Top Field First</source>
            <translation>トップ先行</translation>
        </message>
        <message>
            <source>Bot Field First</source>
            <translation>ボトム先行</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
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
            <translation>自動</translation>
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
            <translation>8 ビット</translation>
        </message>
        <message>
            <source>10 bits</source>
            <translation>10 ビット</translation>
        </message>
    </context>
</TS>

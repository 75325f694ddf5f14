<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>AVCVideoEncoderDlg</name>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="55" />
            <source>Quorvane AVC Video Encoder Dialog</source>
            <translation>Quorvane AVC ビデオエンコーダ ダイアログ</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="90" />
            <source>Basic Settings</source>
            <translation>基本設定</translation>
        </message>
        <message>
            <location filename="../src/dialog/AVCVideoEncoderDlg.cpp" line="96" />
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
            <location filename="../src/dialog/StreamImport.cpp" line="26" />
            <source>picture size</source>
            <translation>画像サイズ</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="27" />
            <source>frame rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="28" />
            <source>pixel aspect ratio</source>
            <translation>ピクセルアスペクト比</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="59" />
            <source>not a local file that can be read</source>
            <translation>読み取れるローカルファイルではありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="60" />
            <source>not a video file that can be read</source>
            <translation>読み取れるビデオファイルではありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="61" />
            <source>no video stream</source>
            <translation>ビデオストリームがありません</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="62" />
            <source>reading the file took too long</source>
            <translation>ファイルの読み取りに時間がかかりすぎました</translation>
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
            <translation>%1 (3:2 プルダウン)</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="91" />
            <source>%1 interlaced</source>
            <translation>%1 インターレース</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="93" />
            <source>%1 progressive</source>
            <translation>%1 プログレッシブ</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="97" />
            <source>top field first</source>
            <translation>トップフィールドファースト</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="99" />
            <source>bottom field first</source>
            <translation>ボトムフィールドファースト</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="104" />
            <source>%1/%2 bits</source>
            <translation>%1/%2 ビット</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="106" />
            <source>%1 bits</source>
            <translation>%1 ビット</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="108" />
            <source>Taken from %1: %2</source>
            <translation>%1 から取得: %2</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="115" />
            <source>Kept as the host locked them: %1.</source>
            <translation>ホストがロックしているため保持: %1。</translation>
        </message>
        <message>
            <location filename="../src/dialog/StreamImport.cpp" line="127" />
            <source>Nothing was taken from %1: %2</source>
            <translation>%1 からは何も取得されませんでした: %2</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="111" />
            <source>GOP Structure</source>
            <translation>GOP 構造</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="112" />
            <source>Motion Estimation</source>
            <translation>動き推定</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="113" />
            <source>Rate Distortion</source>
            <translation>レート歪み</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="114" />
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
            <location filename="../src/state/ChoiceLists.cpp" line="70" />
            <source>Constant Bitrate</source>
            <translation>固定ビットレート</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="71" />
            <source>Variable Bitrate</source>
            <translation>可変ビットレート</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="72" />
            <source>Const. Quality - Constant Quantizer</source>
            <translation>品質固定 - 固定量子化</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="73" />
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
    </context>
    <context>
        <name>IAdvancedPage</name>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="90" />
            <source>Advanced Page</source>
            <translation>詳細ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="92" />
            <source>Profile:</source>
            <translation>プロファイル:</translation>
        </message>
        <message>
            <location filename="../src/pages/AdvancedPage.cpp" line="93" />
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
            <location filename="../src/pages/BitratePage.cpp" line="58" />
            <source>Bitrate buffer</source>
            <translation>ビットレートバッファ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="61" />
            <source>VBV buffer initial</source>
            <translation>VBV バッファ初期値</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="64" />
            <source>VBV buffer target</source>
            <translation>VBV バッファ目標値</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="171" />
            <source>Bitrate Page</source>
            <translation>ビットレートページ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="172" />
            <source>Bitrate Mode</source>
            <translation>ビットレートモード</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="173" />
            <source>Target Bitrate (bps)</source>
            <translation>目標ビットレート (bps)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="174" />
            <source>Max bitrate (bps)</source>
            <translation>最大ビットレート (bps)</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="175" />
            <source>Buffers</source>
            <translation>バッファ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="176" />
            <source>Units</source>
            <translation>単位</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="178" />
            <source>Bitrate buffer [bytes], VBV buffers [%]</source>
            <translation>ビットレートバッファ [バイト]、
VBV バッファ [%]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="180" />
            <source>Bitrate buffer [bits], VBV buffers [bits]</source>
            <translation>ビットレートバッファ [ビット]、
VBV バッファ [ビット]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="182" />
            <source>Bitrate buffer [bits], VBV buffers [90  kHz clock]</source>
            <translation>ビットレートバッファ [ビット]、
VBV バッファ [90 kHz クロック]</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="186" />
            <source>HRD conformance</source>
            <translation>HRD 準拠</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="187" />
            <source>Maximum I-frame size</source>
            <translation>最大 I フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="188" />
            <source>Maximum P-frame size</source>
            <translation>最大 P フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="189" />
            <source>Maximum B-frame size</source>
            <translation>最大 B フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="190" />
            <source>Maximum Br-frame size</source>
            <translation>最大 Br フレームサイズ</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="191" />
            <source>Quantizer I-frames</source>
            <translation>I フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="192" />
            <source>Quantizer P-frames</source>
            <translation>P フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="193" />
            <source>Quantizer B-frames</source>
            <translation>B フレーム量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="194" />
            <source>Maximum Quantizer</source>
            <translation>最大量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/BitratePage.cpp" line="195" />
            <source>Minimum Quantizer</source>
            <translation>最小量子化</translation>
        </message>
    </context>
    <context>
        <name>IGOPStructurePage</name>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="77" />
            <source>GOP Structure Page</source>
            <translation>GOP 構造ページ</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="78" />
            <source>Enable scene detection</source>
            <translation>シーン検出を有効にする</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="79" />
            <source>I-frame settings</source>
            <translation>I フレーム設定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="80" />
            <source>I-frame interval</source>
            <translation>I フレーム間隔</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="81" />
            <source>Min. I-frame distance</source>
            <translation>最小 I フレーム距離</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="82" />
            <source>Mark every</source>
            <translation>IDR にする I フレーム:</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="83" />
            <source>I-frame as IDR.</source>
            <translation>枚ごと</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="84" />
            <source>Fixed I-frames distance</source>
            <translation>I フレーム距離を固定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="85" />
            <source>B-frame settings</source>
            <translation>B フレーム設定</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="86" />
            <source>Adaptive B-frame placement</source>
            <translation>適応 B フレーム配置</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="88" />
            <source>Pyramidal structure for B-frames</source>
            <translation>B フレームのピラミッド構造</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="89" />
            <source>Number of B-frames</source>
            <translation>B フレーム数</translation>
        </message>
        <message>
            <location filename="../src/pages/GOPStructurePage.cpp" line="91" />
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
            <translation>マクロブロック探索ブロックサイズ</translation>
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
            <location filename="../src/pages/RateDistortionPage.cpp" line="119" />
            <source>Rate Distortion Page</source>
            <translation>レート歪みページ</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="120" />
            <source>Fast intra decisions</source>
            <translation>高速イントラ判定</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="121" />
            <source>Fast inter decisions</source>
            <translation>高速インター判定</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="122" />
            <source>Simplified RD optimization</source>
            <translation>簡易 RD 最適化</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="123" />
            <source> Hadamard transformation</source>
            <translation> アダマール変換</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="124" />
            <source>Adaptive quantization</source>
            <translation>適応量子化</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="125" />
            <source>Brightness based</source>
            <translation>輝度ベース</translation>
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
            <translation>コントラストベース</translation>
        </message>
        <message>
            <location filename="../src/pages/RateDistortionPage.cpp" line="129" />
            <source>Complexity based</source>
            <translation>複雑度ベース</translation>
        </message>
    </context>
    <context>
        <name>IVideoFormatPage</name>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="94" />
            <source>Video Format Page</source>
            <translation>ビデオフォーマットページ</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="95" />
            <source>Resolution</source>
            <translation>解像度</translation>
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
            <translation>アスペクト比を維持</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="98" />
            <source>Frame Rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="99" />
            <source>Pixel aspect ratio</source>
            <translation>ピクセルアスペクト比</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="101" />
            <source>Picture structure</source>
            <translation>ピクチャ構造</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="102" />
            <source>Field Order</source>
            <translation>フィールド順序</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="103" />
            <source>Pulldown</source>
            <translation>プルダウン</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="104" />
            <source>Chroma Format</source>
            <translation>クロマフォーマット</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="105" />
            <source>Bit-depth Luma</source>
            <translation>輝度ビット深度</translation>
        </message>
        <message>
            <location filename="../src/pages/VideoFormatPage.cpp" line="106" />
            <source>Bit-depth Chroma</source>
            <translation>色差ビット深度</translation>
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
            <translation>整数</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="83" />
            <source>Half</source>
            <translation>1/2</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="84" />
            <source>Quarter</source>
            <translation>1/4</translation>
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
            <translation>%1 または %2 fps</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="25" />
            <source>%1 profile at level %2</source>
            <translation>%1 プロファイル、レベル %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="26" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="27" />
            <source>%1: %2, peak %3</source>
            <translation>%1: %2、ピーク %3</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="28" />
            <source>%1: quantizers %2/%3/%4 (I/P/B)</source>
            <translation>%1: 量子化値 %2/%3/%4 (I/P/B)</translation>
        </message>
        <message>
            <location filename="../src/companions/PresetDescription.cpp" line="29" />
            <source>, </source>
            <translation>、</translation>
        </message>
    </context>
    <context>
        <name>VideoFormatPage</name>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="10" />
            <source>Custom</source>
            <translation>カスタム</translation>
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
            <translation>プログレッシブ</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="35" />
            <source>Interlaced</source>
            <translation>インターレース</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="36" />
            <source>MBAFF</source>
            <translation>MBAFF</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="40" />
            <source>Top Field First</source>
            <translation>トップフィールド優先</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="41" />
            <source>Bot Field First</source>
            <translation>ボトムフィールド優先</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="46" />
            <source>Off</source>
            <translation>オフ</translation>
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
            <translation>自動</translation>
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
            <translation>8 ビット</translation>
        </message>
        <message>
            <location filename="../src/state/ChoiceLists.cpp" line="65" />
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
            <translation>トップフィールド優先</translation>
        </message>
        <message>
            <source>Bot Field First</source>
            <translation>ボトムフィールド優先</translation>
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

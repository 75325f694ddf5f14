// SPDX-License-Identifier: MIT
#include "settings/ControlNames.h"

namespace qv::settings {

namespace {

constexpr ControlName kControlNames[] = {
    {"Profile", "Profil", "プロファイル"},
    {"Level", "Level", "レベル"},
    {"Interval I", "I-Frame-Abstand", "I フレーム間隔"},
    {"B Between", "Anzahl der B-Frames", "B フレーム数"},
    {"Interlace", "Zeilensprung", "インターレース"},
    {"Horizontal Size", "Horizontale Größe", "水平サイズ"},
    {"Vertical Size", "Vertikale Größe", "垂直サイズ"},
    {"Frame Rate", "Bildrate", "フレームレート"},
    {"Num Reference", "Anzahl Referenzen", "参照数"},
    {"Motion Search", "Bewegungssuche", "動き探索"},
    {"I Quantizer", "I-Quantisierer", "I 量子化"},
    {"P Quantizer", "P-Quantisierer", "P 量子化"},
    {"B Quantizer", "B-Quantisierer", "B 量子化"},
    {"Bitrate Mode", "Bitratenmodus", "ビットレートモード"},
    {"Bitrate Buffer", "Bitratenpuffer", "ビットレートバッファ"},
    {"Target Bitrate", "Zielbitrate", "目標ビットレート"},
    {"Max Bitrate", "Maximale Bitrate", "最大ビットレート"},
    {"Macroblock Search", "Makroblocksuche", "マクロブロック探索"},
    {"Entropy", "Entropie", "エントロピー"},
    {"Hadamard", "Hadamard", "アダマール"},
    {"Pixel X", "Pixel X", "ピクセル X"},
    {"Pixel Y", "Pixel Y", "ピクセル Y"},
    {"VBV Initial", "VBV anfangs", "VBV 初期値"},
    {"VBV Target", "VBV Ziel", "VBV 目標"},
    {"Units", "Einheiten", "単位"},
    {"I Size", "I-Größe", "I サイズ"},
    {"P Size", "P-Größe", "P サイズ"},
    {"B Size", "B-Größe", "B サイズ"},
    {"Br Size", "Br-Größe", "Br サイズ"},
    {"HRD", "HRD", "HRD"},
    {"Deblocking", "Deblocking", "デブロッキング"},
    {"Video Type", "Videotyp", "ビデオタイプ"},
    {"Pulldown", "Pulldown", "プルダウン"},
    {"Bit-depth Luma", "Bittiefe Luma", "輝度ビット深度"},
    {"Bit-depth Chroma", "Bittiefe Chroma", "色差ビット深度"},
    {"Chroma Format", "Chroma-Format", "クロマフォーマット"},
    {"Scene Detection", "Szenenerkennung", "シーン検出"},
    {"Slices", "Slices", "スライス"},
    {"Reference B", "Referenz-B-Frames", "参照 B フレーム"},
    {"Piramyd B", "B-Frame-Pyramide", "B フレームピラミッド"},
    {"Subpixel Search", "Subpixelsuche", "サブピクセル探索"},
    {"Weighted P", "Gewichtetes P", "重み付き P"},
    {"Fast Intra", "Schnelles Intra", "高速イントラ"},
    {"Fast Inter", "Schnelles Inter", "高速インター"},
    {"Threads", "Threads", "スレッド"},
    {"Min Quantizer", "Minimaler Quantisierer", "最小量子化"},
    {"Max Quantizer", "Maximaler Quantisierer", "最大量子化"},
    {"Force I", "Min. I-Frame-Abstand", "最小 I フレーム距離"},
    {"Adaptive B", "Adaptive B-Frames", "適応 B フレーム"},
    {"IDR Marker", "IDR-Markierung", "IDR マーカー"},
    {"Field Order", "Halbbildreihenfolge", "フィールド順"},
    {"Fast Reference", "Schnelle Referenzsuche", "高速参照探索"},
    {"Fast Subblock", "Schnelle Teilblocksuche", "高速サブブロック探索"},
    {"Simple RD", "Einfache RD", "簡易 RD"},
    {"Brightness", "Helligkeit", "明るさ"},
    {"Contrast", "Kontrast", "コントラスト"},
    {"Complexity", "Komplexität", "複雑さ"},
};

} // namespace

std::span<const ControlName> controlNames() {
    return kControlNames;
}

std::optional<std::string_view> controlName(std::string_view english, NameLanguage language) {
    for (const auto& name : kControlNames) {
        if (name.english != english)
            continue;
        switch (language) {
        case NameLanguage::German:
            return name.german;
        case NameLanguage::Japanese:
            return name.japanese;
        case NameLanguage::English:
            return name.english;
        }
    }
    return std::nullopt;
}

} // namespace qv::settings

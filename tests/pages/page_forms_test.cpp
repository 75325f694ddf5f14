// SPDX-License-Identifier: MIT
// The forms as built: kinds, texts, ranges, defaults, sizes and places of every widget, the list items,
// the meta-objects' signals and slots, and the ToolBox sections with their arrow icons.

#include "PageTesting.h"
#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "pages/BitratePage.h"
#include "pages/GOPStructurePage.h"
#include "pages/MiscPage.h"
#include "pages/MotionEstimationPage.h"
#include "pages/RateDistortionPage.h"
#include "pages/ToolBox.h"
#include "pages/VideoFormatPage.h"
#include "state/NameTables.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// A page as its container sets it up: built, then its lists filled.
std::unique_ptr<QWidget> makePage(const QString& className) {
    if (auto section = qv::testing::makeSectionPage(className))
        return section;
    if (className == "BasicPage")
        return std::make_unique<BasicPage>();
    auto advanced = std::make_unique<AdvancedPage>();
    advanced->fillProfileLevelLists(qv::state::profileNameTable(), qv::state::levelNameTable());
    return advanced;
}

// The grid cell of a widget or layout, as "layout row,column spanRowsxspanColumns".
QString cellOf(QWidget* page, QObject* object) {
    for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            if (item->widget() != object && item->layout() != object)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return QString("%1 %2,%3 %4x%5")
                .arg(grid->objectName())
                .arg(row)
                .arg(column)
                .arg(rowSpan)
                .arg(columnSpan);
        }
    }
    return {};
}

// One fact of an object: a Qt property by name, or one of the derived facts below.
QVariant factOf(QWidget* page, QObject* object, const QString& fact) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (fact == "class")
        return QString(object->metaObject()->className());
    if (fact == "cell")
        return cellOf(page, object);
    if (fact == "layout")
        return widget->layout() ? widget->layout()->objectName() : QString();
    if (fact == "size")
        return QString("%1x%2").arg(widget->width()).arg(widget->height());
    if (fact == "fixedWidth")
        return widget->minimumWidth() == widget->maximumWidth() ? widget->minimumWidth() : -1;
    if (fact == "hPolicy")
        return static_cast<int>(widget->sizePolicy().horizontalPolicy());
    if (fact == "vPolicy")
        return static_cast<int>(widget->sizePolicy().verticalPolicy());
    if (fact == "fontWeight")
        return widget->font().weight();
    if (fact == "items") {
        auto* combo = qobject_cast<QComboBox*>(object);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }
    if (fact == "fieldsWithoutToolTip") {
        // Every field and every label that names one says what its setting does.
        QStringList untipped;
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(child);
            const bool field = qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
                               qobject_cast<QAbstractSlider*>(child) || qobject_cast<QAbstractButton*>(child);
            if ((field || (label && label->buddy())) && child->toolTip().isEmpty())
                untipped.append(child->objectName());
        }
        return untipped;
    }
    const QVariant property = object->property(qPrintable(fact));
    // Enumerations and flags compare as their numbers.
    if (property.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return property.toInt();
    if (property.canConvert<Qt::Alignment>() && fact == "alignment")
        return static_cast<int>(property.value<Qt::Alignment>());
    return property;
}

struct Fact {
    const char* object; // "" for the page itself
    const char* fact;
    QVariant value;
};

void addFacts(const char* page, std::initializer_list<Fact> facts) {
    for (const Fact& fact : facts)
        QTest::addRow("%s %s %s", page, fact.object, fact.fact)
            << page << fact.object << fact.fact << fact.value;
}

constexpr int kFixed = QSizePolicy::Fixed;
constexpr int kMinimum = QSizePolicy::Minimum;
constexpr int kExpanding = QSizePolicy::Expanding;
constexpr int kPreferred = QSizePolicy::Preferred;
constexpr int kPanel = QFrame::Panel;
constexpr int kHLine = QFrame::HLine;
constexpr int kNoFrame = QFrame::NoFrame;
constexpr int kSunken = QFrame::Sunken;
constexpr int kRaised = QFrame::Raised;
constexpr int kPlain = QFrame::Plain;
constexpr int kCentred = Qt::AlignCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kPlusMinus = QAbstractSpinBox::PlusMinus;
constexpr int kUpDown = QAbstractSpinBox::UpDownArrows;
constexpr int kBold = QFont::Bold;

QStringList signaturesOf(const QMetaObject* meta) {
    QStringList signatures;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        signatures.append(QString::fromLatin1(meta->method(i).methodSignature()));
    return signatures;
}

QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PageFormsTest : public QObject {
    Q_OBJECT
private slots:
    void formFacts_data();
    void formFacts();
    void metaObjects_data();
    void metaObjects();
    void toolBoxSections_data();
    void toolBoxSections();
    void toolBoxFrame();
};

void PageFormsTest::formFacts_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QVariant>("value");

    const QStringList aspects{"Custom", "1:1", "4:3", "16:9"};
    const QStringList rates{"7.60",  "9.10",  "10.00", "12.50", "12.80", "15.00", "23.98",
                            "24.00", "25.00", "29.97", "30.00", "50.00", "59.94", "60.00"};
    const QStringList depths{"8 bits", "10 bits"};
    addFacts("VideoFormatPage",
             {
                 {"", "objectName", "IVideoFormatPage"},
                 {"", "windowTitle", "Video Format Page"},
                 {"", "size", "372x549"},
                 {"", "frameShape", kPanel},
                 {"", "frameShadow", kSunken},
                 {"", "autoFillBackground", false},
                 {"", "layout", "vboxLayout"},
                 {"", "fieldsWithoutToolTip", QStringList{}},
                 {"resolutionLabel", "text", "Resolution"},
                 {"resolutionLabel", "wordWrap", false},
                 {"resolutionLabel", "cell", "gridLayout 0,0 1x1"},
                 {"widthSpin", "class", "QSpinBox"},
                 {"widthSpin", "minimum", 16},
                 {"widthSpin", "maximum", 4096},
                 {"widthSpin", "value", 352},
                 {"widthSpin", "hPolicy", kFixed},
                 {"widthSpin", "fixedWidth", 60},
                 {"widthSpin", "alignment", kCentred},
                 {"widthSpin", "buttonSymbols", kPlusMinus},
                 {"widthSpin", "keyboardTracking", false},
                 {"widthSpin", "cell", "gridLayout 0,1 1x1"},
                 {"textLabel5_2_2_2", "text", "x"},
                 {"textLabel5_2_2_2", "hPolicy", kFixed},
                 {"textLabel5_2_2_2", "maximumWidth", 10},
                 {"textLabel5_2_2_2", "alignment", kCentred},
                 {"textLabel5_2_2_2", "cell", "gridLayout 0,2 1x1"},
                 {"heightSpin", "minimum", 16},
                 {"heightSpin", "maximum", 4096},
                 {"heightSpin", "value", 288},
                 {"heightSpin", "fixedWidth", 60},
                 {"heightSpin", "alignment", kCentred},
                 {"heightSpin", "buttonSymbols", kPlusMinus},
                 {"heightSpin", "keyboardTracking", false},
                 {"heightSpin", "cell", "gridLayout 0,3 1x1"},
                 {"aspectRatioCheck", "class", "QCheckBox"},
                 {"aspectRatioCheck", "text", "Keep Aspect Ratio"},
                 {"aspectRatioCheck", "checked", false},
                 {"aspectRatioCheck", "enabled", true},
                 {"aspectRatioCheck", "cell", "gridLayout 1,0 1x1"},
                 {"aspectRatioList", "class", "QComboBox"},
                 {"aspectRatioList", "hPolicy", kFixed},
                 {"aspectRatioList", "fixedWidth", 140},
                 {"aspectRatioList", "items", aspects},
                 {"aspectRatioList", "currentIndex", 0},
                 {"aspectRatioList", "cell", "gridLayout 1,1 1x3"},
                 {"fpsLabel", "text", "Frame Rate"},
                 {"fpsLabel", "cell", "gridLayout 2,0 1x1"},
                 {"framerateList", "maxCount", 240},
                 {"framerateList", "fixedWidth", 140},
                 {"framerateList", "items", rates},
                 {"framerateList", "cell", "gridLayout 2,1 1x3"},
                 {"pixelLabel", "text", "Pixel aspect ratio"},
                 {"pixelLabel", "cell", "gridLayout 3,0 1x1"},
                 {"pixelXSpin", "minimum", 1},
                 {"pixelXSpin", "maximum", 1000},
                 {"pixelXSpin", "value", 1},
                 {"pixelXSpin", "hPolicy", kFixed},
                 {"pixelXSpin", "fixedWidth", 60},
                 {"pixelXSpin", "alignment", kCentred},
                 {"pixelXSpin", "buttonSymbols", kPlusMinus},
                 {"pixelXSpin", "keyboardTracking", true},
                 {"pixelXSpin", "cell", "gridLayout 3,1 1x1"},
                 {"pixelLabel2", "text", "x"},
                 {"pixelLabel2", "maximumWidth", 10},
                 {"pixelLabel2", "cell", "gridLayout 3,2 1x1"},
                 {"pixelYSpin", "minimum", 1},
                 {"pixelYSpin", "maximum", 1000},
                 {"pixelYSpin", "value", 1},
                 {"pixelYSpin", "keyboardTracking", true},
                 {"pixelYSpin", "cell", "gridLayout 3,3 1x1"},
                 {"frame_4", "frameShape", kHLine},
                 {"frame_4", "frameShadow", kSunken},
                 {"frame_4", "minimumWidth", 32},
                 {"frame_4", "minimumHeight", 16},
                 {"frame_4", "maximumHeight", 16},
                 {"frame_4", "cell", "gridLayout 4,0 1x4"},
                 {"interlaceLabel", "text", "Picture structure"},
                 {"interlaceLabel", "cell", "gridLayout 5,0 1x1"},
                 {"interlaceList", "items", QStringList{"Progressive", "Interlaced", "MBAFF"}},
                 {"interlaceList", "cell", "gridLayout 5,1 1x3"},
                 {"fieldOrderLabel", "text", "Field Order"},
                 {"fieldOrderLabel", "cell", "gridLayout 6,0 1x1"},
                 {"fieldOrderList", "items", QStringList{"Top Field First", "Bot Field First"}},
                 {"fieldOrderList", "cell", "gridLayout 6,1 1x3"},
                 {"pulldownLabel", "text", "Pulldown"},
                 {"pulldownLabel", "cell", "gridLayout 7,0 1x1"},
                 {"pulldownList", "items",
                  QStringList{"Off", "2:3", "3:2", "2:3 P", "3:2 P", "Auto", "2:2", "3:3"}},
                 {"pulldownList", "cell", "gridLayout 7,1 1x3"},
                 {"frame_5", "frameShape", kHLine},
                 {"frame_5", "minimumWidth", 16},
                 {"frame_5", "minimumHeight", 16},
                 {"frame_5", "maximumHeight", 16},
                 {"frame_5", "cell", "gridLayout 8,0 1x4"},
                 {"label", "text", "Chroma Format"},
                 {"label", "cell", "gridLayout 9,0 1x1"},
                 {"chromaList", "items", QStringList{"4:0:0", "4:2:0", "4:2:2", "4:4:4"}},
                 {"chromaList", "cell", "gridLayout 9,1 1x3"},
                 {"label_2", "text", "Bit-depth Luma"},
                 {"label_2", "cell", "gridLayout 10,0 1x1"},
                 {"bitdepthLList", "items", depths},
                 {"bitdepthLList", "cell", "gridLayout 10,1 1x3"},
                 {"label_3", "text", "Bit-depth Chroma"},
                 {"label_3", "cell", "gridLayout 11,0 1x1"},
                 {"bitdepthCList", "items", depths},
                 {"bitdepthCList", "hPolicy", kFixed},
                 {"bitdepthCList", "cell", "gridLayout 11,1 1x3"},
             });

    addFacts("BitratePage",
             {
                 {"", "objectName", "IBitratePage"},
                 {"", "windowTitle", "Bitrate Page"},
                 {"", "size", "339x784"},
                 {"", "frameShape", kPanel},
                 {"", "frameShadow", kSunken},
                 {"", "midLineWidth", 0},
                 {"", "layout", "gridLayout"},
                 {"", "fieldsWithoutToolTip", QStringList{}},
                 {"brModeLabel", "text", "Bitrate Mode"},
                 {"brModeLabel", "cell", "gridLayout 0,0 1x1"},
                 {"bitrateModeList", "minimumWidth", 140},
                 {"bitrateModeList", "maximumWidth", 240},
                 {"bitrateModeList", "sizeAdjustPolicy", QComboBox::AdjustToContentsOnFirstShow},
                 {"bitrateModeList", "items",
                  QStringList{"Constant Bitrate", "Variable Bitrate", "Const. Quality - Constant Quantizer",
                              "Const. Quality - Average Quantizer"}},
                 {"bitrateModeList", "cell", "gridLayout 0,1 1x2"},
                 {"targetRateLabel", "text", "Target Bitrate (bps)"},
                 {"targetRateLabel", "cell", "gridLayout 1,0 1x2"},
                 {"targetRateSpin", "minimum", 0},
                 {"targetRateSpin", "maximum", INT_MAX},
                 {"targetRateSpin", "singleStep", 10000},
                 {"targetRateSpin", "value", 6000},
                 {"targetRateSpin", "fixedWidth", 140},
                 {"targetRateSpin", "hPolicy", kMinimum},
                 {"targetRateSpin", "vPolicy", kFixed},
                 {"targetRateSpin", "focusPolicy", Qt::StrongFocus},
                 {"targetRateSpin", "alignment", kRight},
                 {"targetRateSpin", "buttonSymbols", kPlusMinus},
                 {"targetRateSpin", "keyboardTracking", false},
                 {"targetRateSpin", "cell", "gridLayout 1,2 1x1"},
                 {"maxRateLabel", "text", "Max bitrate (bps)"},
                 {"maxRateLabel", "cell", "gridLayout 2,0 1x2"},
                 {"maxRateSpin", "maximum", INT_MAX},
                 {"maxRateSpin", "singleStep", 10000},
                 {"maxRateSpin", "value", 6000},
                 {"maxRateSpin", "fixedWidth", 140},
                 {"maxRateSpin", "focusPolicy", Qt::StrongFocus},
                 {"maxRateSpin", "buttonSymbols", kPlusMinus},
                 {"maxRateSpin", "keyboardTracking", false},
                 {"maxRateSpin", "cell", "gridLayout 2,2 1x1"},
                 {"groupBox_2", "title", "Buffers"},
                 {"groupBox_2", "layout", "gridLayout1"},
                 {"groupBox_2", "cell", "gridLayout 3,0 1x3"},
                 {"groupBox", "title", "Units"},
                 {"groupBox", "layout", "gridLayout2"},
                 {"groupBox", "cell", "gridLayout1 0,0 1x2"},
                 {"units1Radio", "class", "QRadioButton"},
                 {"units1Radio", "text", "Bitrate buffer [bytes], VBV buffers [%]"},
                 {"units1Radio", "layoutDirection", Qt::LeftToRight},
                 {"units1Radio", "checked", false},
                 {"units1Radio", "cell", "gridLayout2 0,0 1x1"},
                 {"units2Radio", "text", "Bitrate buffer [bits], VBV buffers [bits]"},
                 {"units2Radio", "checked", false},
                 {"units2Radio", "cell", "gridLayout2 1,0 1x1"},
                 {"units3Radio", "text", "Bitrate buffer [bits], VBV buffers [90  kHz clock]"},
                 {"units3Radio", "checked", false},
                 {"units3Radio", "cell", "gridLayout2 2,0 1x1"},
                 {"bitrateBufferLabel", "text", "Bitrate buffer"},
                 {"bitrateBufferLabel", "cell", "gridLayout1 1,0 1x1"},
                 {"bitrateBufferSpin", "maximum", INT_MAX},
                 {"bitrateBufferSpin", "singleStep", 1},
                 {"bitrateBufferSpin", "fixedWidth", 140},
                 {"bitrateBufferSpin", "alignment", kRight},
                 {"bitrateBufferSpin", "keyboardTracking", false},
                 {"bitrateBufferSpin", "layoutDirection", Qt::LeftToRight},
                 {"bitrateBufferSpin", "cell", "gridLayout1 1,1 1x1"},
                 {"vbvInitialLabel", "text", "VBV buffer initial"},
                 {"vbvInitialLabel", "cell", "gridLayout1 2,0 1x1"},
                 {"vbvInitialSpin", "maximum", INT_MAX},
                 {"vbvInitialSpin", "singleStep", 1},
                 {"vbvInitialSpin", "fixedWidth", 140},
                 {"vbvInitialSpin", "keyboardTracking", false},
                 {"vbvInitialSpin", "cell", "gridLayout1 2,1 1x1"},
                 {"vbvTargetLabel", "text", "VBV buffer target"},
                 {"vbvTargetLabel", "cell", "gridLayout1 3,0 1x1"},
                 {"vbvTargetSpin", "maximum", INT_MAX},
                 {"vbvTargetSpin", "keyboardTracking", false},
                 {"vbvTargetSpin", "cell", "gridLayout1 3,1 1x1"},
                 {"hrdCheck", "text", "HRD conformance"},
                 {"hrdCheck", "cell", "gridLayout 4,0 1x2"},
                 {"line_2", "frameShape", kHLine},
                 {"line_2", "frameShadow", kSunken},
                 {"line_2", "minimumHeight", 16},
                 {"line_2", "cell", "gridLayout 5,0 1x3"},
                 {"iSizeLabel", "text", "Maximum I-frame size"},
                 {"iSizeLabel", "cell", "gridLayout 6,0 1x2"},
                 {"iSizeSpin", "maximum", INT_MAX},
                 {"iSizeSpin", "fixedWidth", 140},
                 {"iSizeSpin", "alignment", kRight},
                 {"iSizeSpin", "keyboardTracking", false},
                 {"iSizeSpin", "cell", "gridLayout 6,2 1x1"},
                 {"pSizeLabel", "text", "Maximum P-frame size"},
                 {"pSizeSpin", "maximum", INT_MAX},
                 {"pSizeSpin", "cell", "gridLayout 7,2 1x1"},
                 {"bSizeLabel", "text", "Maximum B-frame size"},
                 {"bSizeSpin", "cell", "gridLayout 8,2 1x1"},
                 {"brSizeLabel", "text", "Maximum Br-frame size"},
                 {"brSizeLabel", "cell", "gridLayout 9,0 1x2"},
                 {"brSizeSpin", "keyboardTracking", false},
                 {"brSizeSpin", "cell", "gridLayout 9,2 1x1"},
                 {"line_3", "frameShape", kHLine},
                 {"line_3", "minimumHeight", 16},
                 {"line_3", "cell", "gridLayout 10,0 1x3"},
                 {"quantILabel", "text", "Quantizer I-frames"},
                 {"quantILabel", "cell", "gridLayout 11,0 1x2"},
                 {"quantISpin", "minimum", 2},
                 {"quantISpin", "maximum", 62},
                 {"quantISpin", "hPolicy", kFixed},
                 {"quantISpin", "fixedWidth", 140},
                 {"quantISpin", "alignment", kRight},
                 {"quantISpin", "keyboardTracking", false},
                 {"quantISpin", "cell", "gridLayout 11,2 1x1"},
                 {"quantPLabel", "text", "Quantizer P-frames"},
                 {"quantPSpin", "cell", "gridLayout 12,2 1x1"},
                 {"quantBLabel", "text", "Quantizer B-frames"},
                 {"quantBSpin", "cell", "gridLayout 13,2 1x1"},
                 {"maxQuantLabel", "text", "Maximum Quantizer"},
                 {"maxQuantSpin", "value", 62},
                 {"maxQuantSpin", "cell", "gridLayout 14,2 1x1"},
                 {"minQuantLabel", "text", "Minimum Quantizer"},
                 {"minQuantSpin", "value", 62},
                 {"minQuantSpin", "minimum", 2},
                 {"minQuantSpin", "cell", "gridLayout 15,2 1x1"},
             });

    addFacts("GOPStructurePage", {
                                     {"", "objectName", "IGOPStructurePage"},
                                     {"", "windowTitle", "GOP Structure Page"},
                                     {"", "size", "362x531"},
                                     {"", "frameShape", kPanel},
                                     {"", "frameShadow", kSunken},
                                     {"", "layout", "vboxLayout"},
                                     {"", "fieldsWithoutToolTip", QStringList{}},
                                     {"sceneDetectCheck", "text", "Enable scene detection"},
                                     {"sceneDetectCheck", "cell", "gridLayout 0,0 1x1"},
                                     {"groupBox", "title", "I-frame settings"},
                                     {"groupBox", "layout", "gridLayout1"},
                                     {"groupBox", "cell", "gridLayout 1,0 1x1"},
                                     {"pDistanceLabel", "text", "I-frame interval"},
                                     {"pDistanceLabel", "cell", "gridLayout1 0,0 1x1"},
                                     {"iFrameIntervalSpin", "minimum", 0},
                                     {"iFrameIntervalSpin", "maximum", 300},
                                     {"iFrameIntervalSpin", "value", 100},
                                     {"iFrameIntervalSpin", "hPolicy", kFixed},
                                     {"iFrameIntervalSpin", "fixedWidth", 140},
                                     {"iFrameIntervalSpin", "alignment", kRight},
                                     {"iFrameIntervalSpin", "buttonSymbols", kPlusMinus},
                                     {"iFrameIntervalSpin", "keyboardTracking", true},
                                     {"iFrameIntervalSpin", "cell", "gridLayout1 0,1 1x1"},
                                     {"pDistanceLabel_2", "text", "Min. I-frame distance"},
                                     {"pDistanceLabel_2", "cell", "gridLayout1 1,0 1x1"},
                                     {"iFrameForceSpin", "minimum", 0},
                                     {"iFrameForceSpin", "maximum", 999},
                                     {"iFrameForceSpin", "value", 1},
                                     {"iFrameForceSpin", "fixedWidth", 140},
                                     {"iFrameForceSpin", "alignment", kRight},
                                     {"iFrameForceSpin", "buttonSymbols", kPlusMinus},
                                     {"iFrameForceSpin", "cell", "gridLayout1 1,1 1x1"},
                                     {"hboxLayout", "cell", "gridLayout1 2,0 1x2"},
                                     {"label", "text", "Mark every"},
                                     {"idrSpin", "minimum", 0},
                                     {"idrSpin", "maximum", 99},
                                     {"idrSpin", "value", 0},
                                     {"idrSpin", "fixedWidth", 80},
                                     {"idrSpin", "alignment", kCentred},
                                     {"idrSpin", "buttonSymbols", kUpDown},
                                     {"idrSpin", "keyboardTracking", true},
                                     {"label_2", "text", "I-frame as IDR."},
                                     {"fixedICheck", "text", "Fixed I-frames distance"},
                                     {"fixedICheck", "checked", false},
                                     {"fixedICheck", "enabled", true},
                                     {"fixedICheck", "cell", "gridLayout1 3,0 1x2"},
                                     {"groupBox_2", "title", "B-frame settings"},
                                     {"groupBox_2", "layout", "gridLayout2"},
                                     {"groupBox_2", "cell", "gridLayout 2,0 1x1"},
                                     {"adaptiveBCheck", "text", "Adaptive B-frame placement"},
                                     {"adaptiveBCheck", "cell", "gridLayout2 0,0 1x2"},
                                     {"piramydBCheck", "text", "Pyramidal structure for B-frames"},
                                     {"piramydBCheck", "cell", "gridLayout2 1,0 1x2"},
                                     {"pDistanceLabel_3", "text", "Number of B-frames"},
                                     {"pDistanceLabel_3", "cell", "gridLayout2 2,0 1x1"},
                                     {"bBetweenIPSpin", "minimum", 0},
                                     {"bBetweenIPSpin", "maximum", 3},
                                     {"bBetweenIPSpin", "value", 1},
                                     {"bBetweenIPSpin", "hPolicy", kFixed},
                                     {"bBetweenIPSpin", "fixedWidth", 80},
                                     {"bBetweenIPSpin", "alignment", kRight},
                                     {"bBetweenIPSpin", "buttonSymbols", kPlusMinus},
                                     {"bBetweenIPSpin", "keyboardTracking", true},
                                     {"bBetweenIPSpin", "cell", "gridLayout2 2,1 1x1"},
                                     {"bAsReferenceCheck", "text", "B-frames as reference frames"},
                                     {"bAsReferenceCheck", "cell", "gridLayout2 3,0 1x2"},
                                 });

    addFacts("MotionEstimationPage", {
                                         {"", "objectName", "IMotionEstimationPage"},
                                         {"", "windowTitle", "Motion Estimation Page"},
                                         {"", "size", "304x198"},
                                         {"", "frameShape", kPanel},
                                         {"", "frameShadow", kSunken},
                                         {"", "layout", "vboxLayout"},
                                         {"", "fieldsWithoutToolTip", QStringList{}},
                                         {"label", "text", "Macroblock search block size"},
                                         {"label", "cell", "gridLayout 0,0 1x1"},
                                         {"macroSearchList", "fixedWidth", 140},
                                         {"macroSearchList", "items", QStringList{"16 x 16", "8 x 8"}},
                                         {"macroSearchList", "currentIndex", 0},
                                         {"macroSearchList", "cell", "gridLayout 0,1 1x1"},
                                         {"label_2", "text", "Subpixel search depth"},
                                         {"subSearchList", "fixedWidth", 140},
                                         {"subSearchList", "items", QStringList{"Full", "Half", "Quarter"}},
                                         {"subSearchList", "cell", "gridLayout 1,1 1x1"},
                                         {"label_3", "text", "Reference frames"},
                                         {"refFramesSpin", "minimum", 0},
                                         {"refFramesSpin", "maximum", 99},
                                         {"refFramesSpin", "singleStep", 1},
                                         {"refFramesSpin", "value", 0},
                                         {"refFramesSpin", "fixedWidth", 140},
                                         {"refFramesSpin", "alignment", kRight},
                                         {"refFramesSpin", "cell", "gridLayout 2,1 1x1"},
                                         {"label_4", "text", "Motion vector search range"},
                                         {"searchRangeSpin", "maximum", 99},
                                         {"searchRangeSpin", "value", 0},
                                         {"searchRangeSpin", "fixedWidth", 140},
                                         {"searchRangeSpin", "alignment", kRight},
                                         {"searchRangeSpin", "cell", "gridLayout 3,1 1x1"},
                                         {"weightedPCheck", "text", "Weighted prediction for P-frames"},
                                         {"weightedPCheck", "cell", "gridLayout 4,0 1x2"},
                                         {"fastRefCheck", "text", "Fast multi-reference frame search"},
                                         {"fastRefCheck", "cell", "gridLayout 5,0 1x2"},
                                         {"fastSubCheck", "text", "Fast sub-block search"},
                                         {"fastSubCheck", "cell", "gridLayout 6,0 1x2"},
                                     });

    addFacts("RateDistortionPage", {
                                       {"", "objectName", "IRateDistortionPage"},
                                       {"", "windowTitle", "Rate Distortion Page"},
                                       {"", "size", "317x452"},
                                       {"", "frameShape", kPanel},
                                       {"", "frameShadow", kSunken},
                                       {"", "layout", "vboxLayout"},
                                       {"", "fieldsWithoutToolTip", QStringList{}},
                                       {"fastIntraCheck", "text", "Fast intra decisions"},
                                       {"fastInterCheck", "text", "Fast inter decisions"},
                                       {"simpleRDCheck", "text", "Simplified RD optimization"},
                                       {"hadamardCheck", "text", " Hadamard transformation"},
                                       {"line", "frameShape", kHLine},
                                       {"line", "frameShadow", kSunken},
                                       {"line", "minimumHeight", 16},
                                       {"line", "maximumHeight", 16},
                                       {"groupBox", "title", "Adaptive quantization"},
                                       {"groupBox", "layout", "vboxLayout1"},
                                       {"label", "text", "Brightness based"},
                                       {"label_2", "text", "Contrast based"},
                                       {"label_3", "text", "Complexity based"},
                                       {"brightnessLabel", "text", "TextLabel"},
                                       {"brightnessLabel", "alignment", kCentred},
                                       {"brightnessLabel", "hPolicy", kExpanding},
                                       {"brightnessLabel", "vPolicy", kPreferred},
                                       {"contrastLabel", "text", "TextLabel"},
                                       {"contrastLabel", "alignment", kCentred},
                                       {"complexityLabel", "text", "TextLabel"},
                                       {"complexityLabel", "alignment", kCentred},
                                   });
    for (const char* slider : {"brightnessSlider", "contrastSlider", "complexitySlider"})
        addFacts("RateDistortionPage", {
                                           {slider, "class", "QSlider"},
                                           {slider, "orientation", Qt::Horizontal},
                                           {slider, "minimum", -100},
                                           {slider, "maximum", 100},
                                           {slider, "singleStep", 1},
                                           {slider, "pageStep", 20},
                                           {slider, "tickPosition", QSlider::TicksBothSides},
                                           {slider, "tickInterval", 20},
                                           {slider, "value", 0},
                                           {slider, "tracking", true},
                                       });

    addFacts("MiscPage", {
                             {"", "objectName", "IMiscPage"},
                             {"", "windowTitle", "Miscallaneous Page"},
                             {"", "size", "304x124"},
                             {"", "frameShape", kPanel},
                             {"", "frameShadow", kSunken},
                             {"", "layout", "vboxLayout"},
                             {"", "fieldsWithoutToolTip", QStringList{}},
                             {"deblockingCheck", "text", "Deblocking filter"},
                             {"deblockingCheck", "cell", "gridLayout 0,0 1x2"},
                             {"label", "text", "Entropy coding mode"},
                             {"label", "cell", "gridLayout 1,0 1x1"},
                             {"entropyList", "fixedWidth", 140},
                             {"entropyList", "items", QStringList{"CAVLC", "CABAC"}},
                             {"entropyList", "currentText", "CAVLC"},
                             {"entropyList", "cell", "gridLayout 1,1 1x1"},
                             {"label_2", "text", "Threads"},
                             {"label_2", "cell", "gridLayout 2,0 1x1"},
                             {"threadsSpin", "minimum", 0},
                             {"threadsSpin", "maximum", 16},
                             {"threadsSpin", "singleStep", 1},
                             {"threadsSpin", "value", 9},
                             {"threadsSpin", "specialValueText", "Auto"},
                             {"threadsSpin", "fixedWidth", 140},
                             {"threadsSpin", "alignment", kRight},
                             {"threadsSpin", "cell", "gridLayout 2,1 1x1"},
                             {"label_3", "text", "Slices per picture"},
                             {"label_3", "cell", "gridLayout 3,0 1x1"},
                             {"slicesSpin", "minimum", 1},
                             {"slicesSpin", "maximum", 99999},
                             {"slicesSpin", "value", 1},
                             {"slicesSpin", "fixedWidth", 140},
                             {"slicesSpin", "alignment", kRight},
                             {"slicesSpin", "cell", "gridLayout 3,1 1x1"},
                         });

    addFacts("BasicPage", {
                              {"", "objectName", "IBasicPage"},
                              {"", "windowTitle", "Basic Page"},
                              {"", "size", "419x354"},
                              {"", "autoFillBackground", false},
                              {"", "styleSheet", ""},
                              {"", "layout", "vboxLayout"},
                              {"collectionFrame", "frameShape", kNoFrame},
                              {"collectionFrame", "frameShadow", kRaised},
                          });

    addFacts("AdvancedPage", {
                                 {"", "objectName", "IAdvancedPage"},
                                 {"", "windowTitle", "Advanced Page"},
                                 {"", "size", "406x716"},
                                 {"", "layout", "vboxLayout"},
                                 {"groupBox", "title", ""},
                                 {"groupBox", "layout", "vboxLayout1"},
                                 {"profileLabel", "text", "Profile:"},
                                 {"profileLabel", "fontWeight", kBold},
                                 {"profileLabel", "frameShape", kNoFrame},
                                 {"profileLabel", "frameShadow", kPlain},
                                 {"profileLabel", "wordWrap", false},
                                 {"profileList", "minimumWidth", 120},
                                 {"levelLabel", "text", "Level:"},
                                 {"levelLabel", "fontWeight", kBold},
                                 {"levelLabel", "frameShape", kNoFrame},
                                 {"levelLabel", "frameShadow", kPlain},
                                 {"levelList", "minimumWidth", 120},
                                 {"levelList", "hPolicy", kFixed},
                                 {"levelList", "vPolicy", kFixed},
                                 {"collectionFrame", "hPolicy", kExpanding},
                                 {"collectionFrame", "vPolicy", kExpanding},
                                 {"collectionFrame", "frameShape", kNoFrame},
                                 {"collectionFrame", "frameShadow", kRaised},
                             });
}

void PageFormsTest::formFacts() {
    QFETCH(QString, page);
    QFETCH(QString, object);
    QFETCH(QString, fact);
    QFETCH(QVariant, value);

    const auto built = makePage(page);
    QObject* found = object.isEmpty() ? built.get() : built->findChild<QObject*>(object);
    QVERIFY2(found, qPrintable(object));
    QVariant actual = factOf(built.get(), found, fact);
    if (value.typeId() == QMetaType::Int)
        actual = actual.toInt();
    else if (value.typeId() == QMetaType::QString)
        actual = actual.toString();
    else if (value.metaType().flags().testFlag(QMetaType::IsEnumeration)) {
        actual = actual.toInt();
        value = value.toInt();
    }
    QCOMPARE(actual, value);
}

void PageFormsTest::metaObjects_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("methods");

    QTest::newRow("VideoFormatPage")
        << "VideoFormatPage"
        << "VideoFormatPage"
        << QStringList{"slotChangeWidth(int)",           "slotChangeHeight(int)",
                       "slotChangeFramerate(QString)",   "slotChangePixelX(int)",
                       "slotChangePixelY(int)",          "slotChangeInterlace(QString)",
                       "slotChangeFieldOrder(QString)",  "slotChangePulldown(QString)",
                       "slotChangeChroma(QString)",      "slotChangeBitdepthChroma(QString)",
                       "slotChangeBitdepthLuma(QString)"};
    QTest::newRow("BitratePage") << "BitratePage"
                                 << "BitratePage"
                                 << QStringList{"slotChangeBitrateMode(QString)",
                                                "slotChangeTargetRate(int)",
                                                "slotChangeMaxRate(int)",
                                                "slotChangeBuffer(int)",
                                                "slotChangeISize(int)",
                                                "slotChangePSize(int)",
                                                "slotChangeBSize(int)",
                                                "slotChangeBrSize(int)",
                                                "slotChangeQuantI(int)",
                                                "slotChangeQuantP(int)",
                                                "slotChangeQuantB(int)",
                                                "slotChangeQuantMax(int)",
                                                "slotChangeQuantMin(int)",
                                                "slotChangeHRD(bool)",
                                                "slotChangeVBVInitial(int)",
                                                "slotChangeVBVTarget(int)",
                                                "slotChangeUnits(QAbstractButton*)"};
    QTest::newRow("GOPStructurePage")
        << "GOPStructurePage"
        << "GOPStructurePage" << QStringList{"slotChangeSceneDetect(bool)", "slotChangeIInterval(int)",
                                             "slotChangeIForce(int)",       "slotChangeIDR(int)",
                                             "slotChangeFixedI(bool)",      "slotChangeAdaptiveB(bool)",
                                             "slotChangePiramydB(bool)",    "slotChangeBBetween(int)",
                                             "slotChangeReferenceB(bool)"};
    QTest::newRow("MotionEstimationPage")
        << "MotionEstimationPage"
        << "MotionEstimationPage"
        << QStringList{"slotChangeMacroblockSearch(QString)", "slotChangeSubpixelSearch(QString)",
                       "slotChangeNumReference(int)",         "slotChangeMotionSearch(int)",
                       "slotChangeWeightedP(bool)",           "slotChangeFastReference(bool)",
                       "slotChangeFastSubblock(bool)"};
    QTest::newRow("RateDistortionPage")
        << "RateDistortionPage"
        << "RateDistortionPage"
        << QStringList{"slotChangeIntra(bool)",    "slotChangeInter(bool)",     "slotChangeRD(bool)",
                       "slotChangeHadamard(bool)", "slotChangeBrightness(int)", "slotChangeContrast(int)",
                       "slotChangeComplexity(int)"};
    QTest::newRow("MiscPage") << "MiscPage"
                              << "MiscPage"
                              << QStringList{"slotChangeDeblocking(bool)", "slotChangeEntropy(QString)",
                                             "slotChangeSlices(int)", "slotChangeThreads(int)"};
    QTest::newRow("AdvancedPage") << "AdvancedPage"
                                  << "AdvancedPage"
                                  << QStringList{"slotChangeProfile(QString)", "slotChangeLevel(QString)"};
    QTest::newRow("BasicPage") << "BasicPage"
                               << "BasicPage" << QStringList{"stateChanged(ConfigState)"};
}

// Slots and signals by name and order; the section pages share the one stateChanged of their base.
void PageFormsTest::metaObjects() {
    QFETCH(QString, page);
    QFETCH(QString, className);
    QFETCH(QStringList, methods);

    const auto built = makePage(page);
    const QMetaObject* meta = built->metaObject();
    QCOMPARE(QString(meta->className()), className);
    QCOMPARE(signaturesOf(meta), methods);
    if (page != "BasicPage") {
        QCOMPARE(QString(meta->superClass()->className()), "SectionPage");
        QCOMPARE(signaturesOf(meta->superClass()), QStringList{"stateChanged(ConfigState)"});
        QCOMPARE(meta->method(meta->indexOfSignal("stateChanged(ConfigState)")).methodType(),
                 QMetaMethod::Signal);
    }
    for (const QString& method : methods)
        if (method.startsWith("slot"))
            QCOMPARE(meta->method(meta->indexOfMethod(qPrintable(method))).methodType(), QMetaMethod::Slot);
}

void PageFormsTest::toolBoxSections_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("basic") << "BasicPage" << QStringList{"Video Format", "Bitrate"}
                           << QStringList{"IVideoFormatPage", "IBitratePage"};
    QTest::newRow("advanced") << "AdvancedPage"
                              << QStringList{"GOP Structure", "Motion Estimation", "Rate Distortion",
                                             "Miscellaneous"}
                              << QStringList{"IGOPStructurePage", "IMotionEstimationPage",
                                             "IRateDistortionPage", "IMiscPage"};
}

// Each section: a checkable button, on, with the down arrow while off and the right arrow while on, a bold
// title beside it and its page below, spanning both columns, in the normal weight.
void PageFormsTest::toolBoxSections() {
    QFETCH(QString, container);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, pages);

    const auto built = makePage(container);
    auto* toolBox = built->findChild<ToolBox*>();
    QVERIFY(toolBox);
    QCOMPARE(toolBox->parentWidget(), built->findChild<QFrame*>("collectionFrame"));
    QCOMPARE(toolBox->font().weight(), QFont::Bold);
    auto* grid = toolBox->findChild<QGridLayout*>();
    QVERIFY(grid);
    QCOMPARE(grid->alignment(), Qt::AlignTop);

    const QImage collapsed = imageOf(QPixmap(":/res_avc/icons/down.png"));
    const QImage expanded = imageOf(QPixmap(":/res_avc/icons/right.png"));
    QVERIFY2(!collapsed.isNull() && !expanded.isNull(), "arrow icons in the resource tree");
    QVERIFY(collapsed != expanded);

    const QList<QToolButton*> buttons = toolBox->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), titles.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
        QToolButton* button = buttons[i];
        QVERIFY(button->isCheckable());
        QVERIFY(button->isChecked());
        const QIcon icon = button->icon();
        const QSize size = collapsed.size();
        QCOMPARE(imageOf(icon.pixmap(size, QIcon::Normal, QIcon::Off)), collapsed);
        QCOMPARE(imageOf(icon.pixmap(size, QIcon::Normal, QIcon::On)), expanded);

        const int index = grid->indexOf(button);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(column, 0);
        auto* title = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
        QVERIFY(title);
        QCOMPARE(title->text(), titles[i]);
        QCOMPARE(title->font().weight(), QFont::Bold);

        QWidget* page = grid->itemAtPosition(row + 1, 0)->widget();
        QCOMPARE(page->objectName(), pages[i]);
        grid->getItemPosition(grid->indexOf(page), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(columnSpan, 2);
        QCOMPARE(page->font().weight(), QFont::Normal);
    }
}

void PageFormsTest::toolBoxFrame() {
    ToolBox toolBox;
    QCOMPARE(QString(toolBox.metaObject()->className()), "ToolBox");
    QCOMPARE(signaturesOf(toolBox.metaObject()), QStringList());
    QCOMPARE(toolBox.layout()->contentsMargins(), QMargins());
    auto* scrollArea = toolBox.findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    QVERIFY(scrollArea->widgetResizable());
    QCOMPARE(scrollArea->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(scrollArea->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    QVERIFY(qobject_cast<QFrame*>(scrollArea->widget()));
}

QTEST_MAIN(PageFormsTest)
#include "page_forms_test.moc"

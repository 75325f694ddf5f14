/* SPDX-License-Identifier: MIT */
#pragma once
// The "Video Format" section: picture size with the keep-aspect-ratio rule, frame rate, pixel aspect,
// picture structure, field order, pulldown, chroma format and bit depths.

#include "pages/SectionPage.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

struct IVideoFormatPage {
    QVBoxLayout* vboxLayout;
    QGridLayout* gridLayout;
    QLabel* resolutionLabel;
    QSpinBox* widthSpin;
    QLabel* textLabel5_2_2_2;
    QSpinBox* heightSpin;
    QCheckBox* aspectRatioCheck;
    QComboBox* aspectRatioList;
    QLabel* fpsLabel;
    QComboBox* framerateList;
    QLabel* pixelLabel;
    QSpinBox* pixelXSpin;
    QLabel* pixelLabel2;
    QSpinBox* pixelYSpin;
    QFrame* frame_4;
    QLabel* interlaceLabel;
    QComboBox* interlaceList;
    QLabel* fieldOrderLabel;
    QComboBox* fieldOrderList;
    QLabel* pulldownLabel;
    QComboBox* pulldownList;
    QFrame* frame_5;
    QLabel* label;
    QComboBox* chromaList;
    QLabel* label_2;
    QComboBox* bitdepthLList;
    QLabel* label_3;
    QComboBox* bitdepthCList;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class VideoFormatPage : public SectionPage {
    Q_OBJECT
public:
    explicit VideoFormatPage(QWidget* parent = nullptr);

    void fillLists();
    // Appends one extra frame-rate item for a rate outside the standard list, once in the page's life.
    void addFramerateItem(const QString& text);
    void slotReceiveState(const ConfigState& state);

public slots:
    void slotChangeWidth(int width);
    void slotChangeHeight(int height);
    void slotChangeFramerate(const QString& text) { sendChange(text); }
    void slotChangePixelX(int value) { sendChange(value); }
    void slotChangePixelY(int value) { sendChange(value); }
    void slotChangeInterlace(const QString& text) { sendChange(text); }
    void slotChangeFieldOrder(const QString& text) { sendChange(text); }
    void slotChangePulldown(const QString& text) { sendChange(text); }
    void slotChangeChroma(const QString& text) { sendChange(text); }
    void slotChangeBitdepthChroma(const QString& text) { sendChange(text); }
    void slotChangeBitdepthLuma(const QString& text) { sendChange(text); }

private:
    // The ratio width / height that the aspect list fixes, or the current one for "Custom" and "1:1".
    double keptRatio(int width, int height) const;

    bool extraFramerateAdded_ = false;
    IVideoFormatPage form_;
};

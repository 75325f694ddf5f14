// SPDX-License-Identifier: MIT
// The screenshot's PNG writer: what it writes reads back as the same pixels, and a picture it cannot write
// leaves nothing behind.
#include "host/PngPicture.h"
#include "support/TempFolder.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// Odd sizes (rows that are no multiple of four bytes), a gradient, noise and a flat block, in ARGB as
// grab() gives them.
QImage testPicture() {
    QImage picture(37, 23, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool flat = x < 10 && y < 10;
            const int noise = int(random() % 256);
            picture.setPixel(x, y, flat ? qRgb(40, 80, 120) : qRgb(x * 7, y * 11, noise));
        }
    return picture;
}

QString pathIn(const qv::testing::TempFolder& folder, const char* name) {
    return QString::fromStdString(folder.file(name));
}

TEST(PngPicture, ReadsBackAsTheSamePixels) {
    qv::testing::TempFolder folder;
    const QString path = pathIn(folder, "picture.png");
    // A picture already there is replaced.
    ASSERT_TRUE(qv::host::writePngPicture(QImage(3, 3, QImage::Format_RGB32), path));
    const QImage picture = testPicture();
    ASSERT_TRUE(qv::host::writePngPicture(picture, path));
    const QImage back(path, "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_FALSE(back.hasAlphaChannel());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(PngPicture, WritesNothingItCannotWriteWhole) {
    qv::testing::TempFolder folder;
    EXPECT_FALSE(qv::host::writePngPicture(QImage(), pathIn(folder, "empty.png")));
    EXPECT_FALSE(qv::host::writePngPicture(testPicture(), pathIn(folder, "missing/picture.png")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace

// SPDX-License-Identifier: MIT
// Writes the description of every described page's form into a folder (scripts/update-form-descriptions.sh).
#include "PageForms.h"

#include <QApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    // The test's application measures at 96 dpi whatever the screen; so does this one.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: write_page_forms FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const char* className : qv::testing::kDescribedPages) {
        const auto page = qv::testing::makePage(className);
        QSaveFile file(qv::testing::descriptionPath(folder, className));
        const QString text = QString::fromLatin1(qv::testing::kDescriptionHeader).arg(className) +
                             qv::testing::describePage(*page).join('\n') + '\n';
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "write_page_forms: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog's language: the translator and the localization library, set up at every dialog start.

class QCoreApplication;

namespace qv::host {

// Installs the translation file for the user's language (German or Japanese) into `application` and binds
// the localization library found beside it; other languages keep the English texts.
void setupLocalization(QCoreApplication& application);

// Deletes the localization library object at the end of a dialog run.
void releaseLocalization();

} // namespace qv::host

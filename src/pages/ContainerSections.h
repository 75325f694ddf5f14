/* SPDX-License-Identifier: MIT */
#pragma once
// What both tab pages do with their sections: stack them in a ToolBox on the collection frame.

#include <QString>

#include <initializer_list>
#include <utility>

class QFrame;
class QWidget;
class ToolBox;

namespace qv::pages {

// Adds the sections in order under bold titles, the pages themselves in the normal weight.
ToolBox* stackSections(QWidget* container, QFrame* collectionFrame,
                       std::initializer_list<std::pair<QWidget*, QString>> sections);

} // namespace qv::pages

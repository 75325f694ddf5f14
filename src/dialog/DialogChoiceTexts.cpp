#include "dialog/DialogChoiceTexts.h"

#include <QObject>

#include <map>

namespace qv::dialog {
namespace {

// Made on first use, so that a translator installed before the first dialog applies to them.
template <typename Code>
const QStringList& cachedTexts(const ChoiceList<Code>& list) {
    // Node-based, so references handed out stay valid as further lists are added.
    static std::map<const ChoiceList<Code>*, QStringList> copies;
    auto found = copies.find(&list);
    if (found == copies.end()) {
        QStringList texts;
        for (const auto& item : list.items)
            texts.append(QObject::tr(item.text));
        found = copies.emplace(&list, texts).first;
    }
    return found->second;
}

} // namespace

const QStringList& dialogTexts(const ChoiceList<int>& list) {
    return cachedTexts(list);
}
const QStringList& dialogTexts(const ChoiceList<state::FrameRate>& list) {
    return cachedTexts(list);
}

} // namespace qv::dialog

// SPDX-License-Identifier: MIT
#include "dialog/Skins.h"

#include "res_avc/ResourcePaths.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv::dialog {

namespace {

struct SkinKey {
    Qt::Key key;
    const char* skinName;
};

constexpr std::array kSkinKeys{
    SkinKey{Qt::Key_F5, kDefaultSkinName},
    SkinKey{Qt::Key_F6, "metal"},
};

// Marks the widgets whose sheet a scoped sheet set, so that the next one takes it away again.
constexpr char kSkinnedProperty[] = "qvSkinned";

// The first part of a selector ("*", "#name" or a class name), which names the widgets the rule can only
// apply at or below. A selector that starts otherwise names none.
struct Anchor {
    enum class Kind { Any, Name, Class };
    Kind kind = Kind::Class;
    QString objectName;
    QByteArray className;
};

// One rule of a sheet: its text as written, and where each of its selectors starts.
struct SkinRule {
    QString text;
    std::vector<Anchor> anchors;
};

// "ToolBox QAbstractScrollArea > QWidget" starts from "ToolBox"; "QTabBar::tab:hover" from "QTabBar".
Anchor anchorOf(const QString& selector) {
    static const QRegularExpression firstPart(QStringLiteral("^\\s*([#A-Za-z_*][\\w-]*)"));
    const QRegularExpressionMatch match = firstPart.match(selector);
    const QString part = match.hasMatch() ? match.captured(1) : QString();
    if (part == QLatin1String("*"))
        return {Anchor::Kind::Any, {}, {}};
    if (part.startsWith(QLatin1Char('#')))
        return {Anchor::Kind::Name, part.mid(1), {}};
    return {Anchor::Kind::Class, {}, part.toLatin1()};
}

std::vector<SkinRule> splitRules(const QString& sheet) {
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString text = sheet;
    text.remove(comment);
    std::vector<SkinRule> rules;
    qsizetype start = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), start);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        SkinRule rule{text.mid(start, close + 1 - start).trimmed(), {}};
        for (const QString& selector : text.mid(start, open - start).split(QLatin1Char(',')))
            rule.anchors.push_back(anchorOf(selector));
        rules.push_back(std::move(rule));
        start = close + 1;
    }
    return rules;
}

// By the class names of the widget's meta-object chain, as a sheet's type selector matches them (a widget
// whose meta-object was made at run time has no cast of its own to ask).
bool hasClassNamed(const QWidget& widget, const QByteArray& className) {
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr; meta = meta->superClass())
        if (className == meta->className())
            return true;
    return false;
}

bool startsAt(const Anchor& anchor, const QWidget& widget) {
    switch (anchor.kind) {
    case Anchor::Kind::Any:
        return true;
    case Anchor::Kind::Name:
        return widget.objectName() == anchor.objectName;
    case Anchor::Kind::Class:
        return !anchor.className.isEmpty() && hasClassNamed(widget, anchor.className);
    }
    return false;
}

void removeSkinSheet(QWidget& widget) {
    widget.setStyleSheet(QString());
    widget.setProperty(kSkinnedProperty, QVariant());
}

} // namespace

QString skinStyleSheet(const QString& name) {
    QFile file(QString::fromLatin1(qv::res::kSkinPrefix) + name + QString::fromLatin1(qv::res::kSkinSuffix));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readAll());
}

void applyScopedStyleSheet(QWidget& top, const QString& sheet) {
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    const std::vector<SkinRule> rules = splitRules(sheet);

    // Each rule's widgets, and each widget some rule starts from once, in the order first found.
    std::vector<std::vector<QWidget*>> starts(rules.size());
    std::vector<QWidget*> started;
    std::unordered_set<const QWidget*> isStarted;
    for (size_t i = 0; i < rules.size(); ++i)
        for (QWidget* widget : widgets)
            if (std::any_of(rules[i].anchors.begin(), rules[i].anchors.end(),
                            [widget](const Anchor& anchor) { return startsAt(anchor, *widget); })) {
                starts[i].push_back(widget);
                if (isStarted.insert(widget).second)
                    started.push_back(widget);
            }

    // The outermost of them hold the sheets; each one goes with the holder it is in (or is).
    std::unordered_map<const QWidget*, QWidget*> holderOf;
    std::vector<QWidget*> outermost;
    for (QWidget* widget : started) {
        QWidget* holder = widget;
        for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
            if (isStarted.contains(parent))
                holder = parent;
        holderOf[widget] = holder;
        if (holder == widget)
            outermost.push_back(widget);
    }
    // A holder's rules in the sheet's order, each once.
    std::unordered_map<const QWidget*, QStringList> held;
    for (size_t i = 0; i < rules.size(); ++i) {
        std::unordered_set<const QWidget*> holdersOfRule;
        for (const QWidget* widget : starts[i])
            if (const QWidget* holder = holderOf[widget]; holdersOfRule.insert(holder).second)
                held[holder].append(rules[i].text);
    }
    // The widgets around a holder; a walk up stops at one an earlier walk went through.
    std::unordered_set<const QWidget*> aroundHolders;
    for (const QWidget* holder : outermost)
        for (const QWidget* parent = holder->parentWidget();
             parent != nullptr && aroundHolders.insert(parent).second;)
            parent = parent->parentWidget();

    // The previous skin's sheets go first, except one around a widget that takes a new sheet: taken away
    // before that one is set, the pages inside it are laid out again in between and the dialog no longer
    // looks as one that opened in the new skin (some rows lower by a pixel or two).
    std::vector<QWidget*> enclosingHolders;
    for (QWidget* widget : widgets)
        if (!widget->styleSheet().isEmpty() && widget->property(kSkinnedProperty).toBool() &&
            !held.contains(widget)) {
            if (aroundHolders.contains(widget))
                enclosingHolders.push_back(widget);
            else
                removeSkinSheet(*widget);
        }
    for (QWidget* holder : outermost) {
        holder->setStyleSheet(held[holder].join(QLatin1Char('\n')));
        holder->setProperty(kSkinnedProperty, true);
    }
    for (QWidget* widget : enclosingHolders)
        removeSkinSheet(*widget);
}

void applySkin(QWidget& dialog, const QString& name) {
    applyScopedStyleSheet(dialog, skinStyleSheet(name));
}

std::optional<QString> skinForKey(int key) {
    for (const auto& entry : kSkinKeys) {
        if (entry.key == key) {
            return QString::fromLatin1(entry.skinName);
        }
    }
    return std::nullopt;
}

} // namespace qv::dialog

/* SPDX-License-Identifier: MIT */
#pragma once
// Classes of a program's own that add nothing to their Qt class but their name, made at run time: a style
// sheet's type selectors ("ToolBox { ... }") match a widget by the class names of its meta-object, so a
// plain tree that is to look the same needs its widgets under the same names.

#include <QByteArray>
#include <QWidget>

// The meta-object of a class named `name` deriving from `base` and adding no methods or properties. Made
// once per name and base, and kept for the process's life (the widgets made with it may outlive a tree).
const QMetaObject* namedClass(const QByteArray& name, const QMetaObject* base);

// A widget of the Qt class `Widget` that tells the meta-object it is given as its own.
template <typename Widget>
class NamedWidget final : public Widget {
public:
    explicit NamedWidget(const QMetaObject* meta) : meta_(meta) {}
    const QMetaObject* metaObject() const override { return meta_; }

private:
    const QMetaObject* meta_;
};

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Gives the general context ("QObject") of each Qt Linguist file one message per choice-list item,
carrying the translation of that item in its page's context. The items are the messages that lupdate
found in the choice-list table; an item translated differently in two page contexts is an error, since
the dialog could not tell which one its page shows."""

import sys
import xml.etree.ElementTree as ET

GENERAL_CONTEXT = "QObject"
CHOICE_LIST_SOURCE = "settings/ChoiceItems.cpp"


def is_choice_list_item(message):
    return any((location.get("filename") or "").endswith(CHOICE_LIST_SOURCE)
               for location in message.findall("location"))


def copy_translation(message):
    translation = message.find("translation")
    copy = ET.Element("translation")
    copy.text = translation.text if translation is not None else None
    if translation is not None and translation.get("type"):
        copy.set("type", translation.get("type"))
    return copy


def refresh(path):
    tree = ET.parse(path)
    root = tree.getroot()
    items = {}
    for context in root.findall("context"):
        if context.findtext("name") == GENERAL_CONTEXT:
            root.remove(context)
            continue
        for message in context.findall("message"):
            if not is_choice_list_item(message):
                continue
            source = message.findtext("source")
            translation = copy_translation(message)
            known = items.get(source)
            if known is not None and known.text != translation.text:
                sys.exit(f"{path}: choice-list item {source!r} is translated both as {known.text!r} "
                         f"and as {translation.text!r}")
            items.setdefault(source, translation)

    general = ET.SubElement(root, "context")
    ET.SubElement(general, "name").text = GENERAL_CONTEXT
    for source, translation in items.items():
        message = ET.SubElement(general, "message")
        ET.SubElement(message, "source").text = source
        message.append(translation)

    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


def main(paths):
    for path in paths:
        refresh(path)


if __name__ == "__main__":
    main(sys.argv[1:])

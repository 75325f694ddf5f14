#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites the pages' form descriptions in tests/pages/forms/ from the forms as built, after a form was
# changed on purpose (page_forms_test holds the forms against them). Builds in build/ (or BUILD_DIR, which
# must be configured); review the result with `git diff tests/pages/forms`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
cmake --build "$build_dir" --target write_page_forms
# The environment the tests run in, so that the description is the one the test makes.
QT_QPA_PLATFORM=offscreen LANGUAGE= LC_ALL=C.UTF-8 "$build_dir/tests/bin/write_page_forms" "$root/tests/pages/forms"

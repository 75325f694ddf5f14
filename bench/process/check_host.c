/* SPDX-License-Identifier: MIT */
/* A plain C host that checks a config file the way `avcconfig check FILE` does, for timing whole
 * processes against it: it loads the module through the public loading helper, loads FILE into a zeroed
 * record through the module's load entry, then runs the encoder library's check on the record and prints
 * its findings ("error: ", "warning: ", "info: " lines, in that order) and a verdict line. It shares no
 * code with the project's C++ sources; the module and the encoder library are found by name beside it.
 * Exit status 0 when the settings pass, 1 when not, 2 for a wrong call.
 * Usage: check_host FILE */

#include "qv_config_avc/qv_config_avc_loader.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

/* One kind of finding, collected until the check is done. */
typedef struct Findings {
    char* text;
    size_t length;
    size_t capacity;
} Findings;

static Findings errors, warnings, informations;

static void append(Findings* findings, const char* format, va_list arguments) {
    char line[1024];
    int length = vsnprintf(line, sizeof line, format, arguments);
    if (length < 0)
        return;
    if ((size_t)length >= sizeof line)
        length = (int)sizeof line - 1;
    if (findings->length + (size_t)length + 2 > findings->capacity) {
        size_t capacity = findings->capacity * 2 + (size_t)length + 2;
        char* grown = realloc(findings->text, capacity);
        if (grown == NULL)
            return;
        findings->text = grown;
        findings->capacity = capacity;
    }
    memcpy(findings->text + findings->length, line, (size_t)length);
    findings->length += (size_t)length;
    findings->text[findings->length++] = '\n';
    findings->text[findings->length] = '\0';
}

#define PRINTER(name, findings)                                                                             \
    static void name(const char* format, ...) {                                                            \
        va_list arguments;                                                                                 \
        va_start(arguments, format);                                                                       \
        append(&(findings), format, arguments);                                                            \
        va_end(arguments);                                                                                 \
    }
PRINTER(printError, errors)
PRINTER(printWarning, warnings)
PRINTER(printInformation, informations)

static void printProgress(const char* format, ...) {
    (void)format;
}

/* The callback hands out code addresses as object pointers; the bytes are copied, as the loading
 * helper copies them the other way. */
static void* addressOf(QvConfigAvcAnyFn function) {
    void* address = NULL;
    memcpy(&address, &function, sizeof address);
    return address;
}

static void* callback(const char* name) {
    static const struct {
        const char* name;
        QvConfigAvcAnyFn function;
    } resources[] = {
        {"malloc", (QvConfigAvcAnyFn)malloc},
        {"free", (QvConfigAvcAnyFn)free},
        {"err_printf", (QvConfigAvcAnyFn)printError},
        {"wrn_printf", (QvConfigAvcAnyFn)printWarning},
        {"inf_printf", (QvConfigAvcAnyFn)printInformation},
        {"prg_printf", (QvConfigAvcAnyFn)printProgress},
    };
    size_t i;
    for (i = 0; i < sizeof resources / sizeof resources[0]; ++i)
        if (name != NULL && strcmp(name, resources[i].name) == 0)
            return addressOf(resources[i].function);
    return NULL;
}

/* Prints each line of the findings behind the label; gives the number of lines. */
static size_t printLines(const char* label, const Findings* findings) {
    size_t count = 0;
    const char* line = findings->text;
    while (line != NULL && *line != '\0') {
        const char* end = strchr(line, '\n');
        size_t length = end != NULL ? (size_t)(end - line) : strlen(line);
        printf("%s%.*s\n", label, (int)length, line);
        ++count;
        line = end != NULL ? end + 1 : line + length;
    }
    return count;
}

static const char* plural(size_t count) {
    return count == 1 ? "" : "s";
}

int main(int argc, char** argv) {
    QvConfigAvcModule module;
    AVCEncoderSettings settings;
    void* encoder;
    H264OutVideoChkSettingsFn check;
    int32_t verdict;
    size_t errorCount, warningCount;
    if (argc != 2)
        return 2;
    if (qvConfigAvcOpen(&module, QV_CONFIG_AVC_MODULE_FILE) != 0) {
        fprintf(stderr, "check_host: cannot load %s\n", QV_CONFIG_AVC_MODULE_FILE);
        return 2;
    }
    memset(&settings, 0, sizeof settings);
    if (module.load(&settings, argv[1]) != QV_AVC_OK) {
        fprintf(stderr, "check_host: %s: not a config file\n", argv[1]);
        return 1;
    }
    encoder = dlopen("qv_enc_avc.so", RTLD_NOW | RTLD_LOCAL);
    check = encoder != NULL ? (H264OutVideoChkSettingsFn)qvConfigAvcFunctionAt(
                                  dlsym(encoder, QV_ENCODER_CHECK_SYMBOL))
                            : NULL;
    if (check == NULL) {
        fprintf(stderr, "check_host: cannot load the encoder library\n");
        return 2;
    }
    verdict = check(callback, &settings, 3, 0);
    errorCount = printLines("error: ", &errors);
    warningCount = printLines("warning: ", &warnings);
    printLines("info: ", &informations);
    if (verdict == 0)
        printf("verdict: the settings pass the check (%zu warning%s)\n", warningCount, plural(warningCount));
    else
        printf("verdict: the settings do not pass the check (%zu error%s, %zu warning%s)\n", errorCount,
               plural(errorCount), warningCount, plural(warningCount));
    dlclose(encoder);
    qvConfigAvcClose(&module);
    free(errors.text);
    free(warnings.text);
    free(informations.text);
    return verdict == 0 ? 0 : 1;
}

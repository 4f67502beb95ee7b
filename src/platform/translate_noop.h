#pragma once

// Marks a text for the translators' catalogue without translating it here:
// the layers below the window have no Qt, and the window translates the text
// where it shows it (lupdate is told to read this as QT_TRANSLATE_NOOP).
#define GLOSSATOR_TRANSLATE_NOOP(context, text) text

#include <gtest/gtest.h>

#include "translation/word_diff.h"

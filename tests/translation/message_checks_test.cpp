#include <gtest/gtest.h>

#include "translation/message_checks.h"

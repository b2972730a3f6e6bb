// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/logging.h"

// Defines the category that logging.h declares, and only this file may define it.
Q_LOGGING_CATEGORY(lcVerorez, "verorez")

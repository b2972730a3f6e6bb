// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logging.h"

// The category the sound module's load warnings go to, switchable by the name "verorez" in Qt's
// logging rules.
Q_LOGGING_CATEGORY(lcVerorez, "verorez")

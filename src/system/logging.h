// SPDX-License-Identifier: GPL-3.0-or-later
// The program's logging category: its messages read "verorez: ..." and can be silenced with
// QT_LOGGING_RULES="verorez.warning=false".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVerorez)

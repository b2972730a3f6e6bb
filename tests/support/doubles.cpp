// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted random source reports running dry as a test failure rather than a crash.
#include "doubles.h"

#include <QTest>

float ScriptedRandom::next()
{
    ++m_drawn;
    if (m_values.empty()) {
        QTest::qFail("the scripted random source ran dry", __FILE__, __LINE__);
        return 0.0f;
    }
    const float v = m_values.front();
    m_values.pop_front();
    return v;
}

// The Widgets set plus the test framework.
#pragma once

#include "Widgets.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#pragma once

#include "common/SessionFixture.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

class CourseDevData;
class TrainingDevData;
class NavigationController;
class View;
class ViewController;

namespace ControllerTest {
class Stage;
}

// A training-class test: the session test's fresh state, no training or participant manager
// in memory, no faults, the message boxes and the phone calls written down.
class TrainingTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    UserModel::Ptr loginLi();
    UserModel::Ptr loginWang();
    CourseDevData &faults();
    std::shared_ptr<TrainingDevData> trainingData();
    int trainingCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;
    // A navigation stack on the stage with `screen` pushed onto it.
    NavigationController *push(ControllerTest::Stage &stage, ViewController *screen);

    // What the message boxes showed, in order: "progress", "dismiss", "success:<text>",
    // "error:<text>".
    std::shared_ptr<QStringList> m_hud = std::make_shared<QStringList>();
    // The texts of the progress boxes, in order.
    std::shared_ptr<QStringList> m_progressTexts = std::make_shared<QStringList>();
    QList<QUrl> m_opened;

    QStringList successes() const;
    QStringList errors() const;
};

// Whether a label under the view (the view included) shows the text.
bool showsText(View *view, const QString &text);

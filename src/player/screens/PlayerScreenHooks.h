#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class CourseModel;
class CourseWareModel;
class NewQAControllerDelegate;
class PractiseControllerDelegate;
class ViewController;

// What a practice page is opened on.
struct PracticePage
{
    std::shared_ptr<CourseModel> course;
    QString nodeId;
    std::optional<QVariantList> exercises;
    // Where the files of an unpacked course package lie, for a page shown offline.
    std::optional<QVariantMap> urlAndFilePathMapp;
    // None keeps the page's own title.
    std::optional<QString> title;
    PractiseControllerDelegate *delegate = nullptr;
    // Run when the learner submits the practice, besides telling the delegate.
    std::function<void()> onSubmit;

    // The page of a course's practice courseware, titled with its name.
    static PracticePage ofCourseWare(const CourseWareModel &courseWare, const QVariantList &exercises,
                                     const std::optional<QVariantMap> &urlAndFilePathMapp,
                                     const std::shared_ptr<CourseModel> &course, PractiseControllerDelegate *delegate);
};

// The screens and services of later subsystems that the player and the course screens open:
// the practice page, the evaluation invitation after a passed challenge and the question
// composer. Each is filled at start-up by the subsystem that builds it; an empty hook opens
// nothing.
struct PlayerScreenHooks
{
    // The practice page, not yet shown.
    std::function<ViewController *(const PracticePage &page)> practicePage;
    // Congratulates the learner on the passed course and invites an evaluation, over `topVC`.
    std::function<void(const std::shared_ptr<CourseModel> &course, ViewController *topVC)> courseEvaluationPrompt;
    // Presents the question composer over `presenter`, its text begun with `text`, handing
    // what is composed to `delegate`.
    std::function<void(ViewController *presenter, NewQAControllerDelegate *delegate, const QString &text)>
        questionComposer;
    // Posts a question with its pictures (uploaded first) to the invited colleagues.
    std::function<void(const QString &content, const QList<QImage> &images, const QList<qint64> &receivers,
                       bool shareToBlog, std::function<void()> onPosted, BaseRequestInfo::ErrorBlock onError)>
        postQuestion;

    static PlayerScreenHooks &shared();
};

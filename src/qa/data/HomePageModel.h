#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>
#include <QVariant>

// The summary of a user's Q&A home page as colleagues see it. Counts the answer leaves out
// stay invalid, so that a page can show them as empty rather than as 0.
class HomePageModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(HomePageModel)
    Q_PROPERTY(QVariant user_id MEMBER user_id)
    Q_PROPERTY(QString person_name MEMBER person_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(QVariant answer_count MEMBER answer_count)
    Q_PROPERTY(QVariant liked_count MEMBER liked_count)
    Q_PROPERTY(QVariant my_question_count MEMBER my_question_count)
    Q_PROPERTY(QVariant my_answer_count MEMBER my_answer_count)
    Q_PROPERTY(QVariant my_focus_count MEMBER my_focus_count)
    Q_PROPERTY(QString personal_signature MEMBER personal_signature)

public:
    QVariant user_id;
    QString person_name;
    // Empty when the user has no photo.
    QUrl header_url;
    QString level_name;
    QVariant answer_count;
    QVariant liked_count;
    QVariant my_question_count;
    QVariant my_answer_count;
    QVariant my_focus_count;
    QString personal_signature;
};

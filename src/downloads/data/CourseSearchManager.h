#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QObject>
#include <QStringList>

#include <optional>

class CourseModel;

// Course search: the paged keyword search and the hot words of the training service, and
// each user's search history, kept newest first in a small property list of its own in the
// documents folder ("courseSearchHistory" and the user id).
class CourseSearchManager final : public QObject, public UserStateObserverDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchManager)

public:
    using CoursesBlock = std::function<void(const QList<std::shared_ptr<CourseModel>> &courses)>;
    using WordsBlock = std::function<void(const QStringList &words)>;
    using AnswerBlock = std::function<void(const QJsonValue &answer)>;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    static constexpr int maxHistory = 20;

    explicit CourseSearchManager(QObject *parent = nullptr);
    ~CourseSearchManager() override;

    // Owned by the application object.
    static CourseSearchManager *shareManager();

    // Records the keyword in the history (every page, as the user's latest search) and asks
    // for the page. Cached first pages may answer twice: the stored answer, then a different
    // network one.
    void searchCurseWithKeyWord(const QString &keyWord, qint64 latestItemID, qint64 pageCount, CoursesBlock onSuccess,
                                ErrorBlock onError);
    // Three hot-word requests one after the other, merged into one set of words. Answers the
    // words of the last complete fetch as they stood before this one (none before the first).
    std::optional<QStringList> getHotCurseOnSuccess(WordsBlock onSuccess, ErrorBlock onError);
    void reqHotCourseOnce(AnswerBlock onSuccess, ErrorBlock onError);

    QStringList getSearchHistoryForCurrentUser();
    // Whether the file was written.
    bool addSearchHistoryForCurrentUser(const QString &keyWord);
    bool clearSearchHistoryForCurrentUser();
    // Empty when nobody with a numeric id is logged in.
    QString getKeyWordFilePathForCurrentUser() const;

    const std::optional<QStringList> &hotCurseArr() const { return m_hotCurseArr; }
    const QStringList &keyWordArr() const { return m_keyWordArr; }

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user, qint64 state) override;

private:
    void fetchHotWordsStep(int step, std::shared_ptr<QStringList> words, WordsBlock onSuccess, ErrorBlock onError);
    bool writeHistory();

    std::optional<QStringList> m_hotCurseArr;
    QStringList m_keyWordArr;
    // The file `m_keyWordArr` was read from or written to; another user's list is never used.
    QString m_keyWordPath;
};

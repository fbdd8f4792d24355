/*
 * Runs course searches, gathers hot search words and keeps each user's search history in a
 * property list. The history in memory belongs to the path in m_keyWordPath, which is compared
 * with the current user's path before a word is added. Hot words come from three requests in a row
 * whose answers are merged, and the list is replaced only when all three have succeeded.
 */
#include "downloads/data/CourseSearchManager.h"

#include "core/session/UserModel.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "course/data/records/CourseModel.h"
#include "downloads/data/CourseSearchReqInfo.h"
#include "downloads/data/CourseTopReqinfo.h"
#include "platform/AppPaths.h"
#include "platform/AppScoped.h"
#include "platform/PropertyList.h"

#include <QFile>
#include <QJsonArray>
#include <QPointer>

namespace {

// The strings of a property-list or JSON array; anything else holds none.
QStringList searchWordsOf(const QVariant &value)
{
    QStringList words;
    if (value.metaType().id() != QMetaType::QVariantList && value.metaType().id() != QMetaType::QStringList)
        return words;
    for (const QVariant &entry : value.toList()) {
        if (entry.metaType().id() == QMetaType::QString)
            words.append(entry.toString());
    }
    return words;
}

// An answer that is not an array gives no words, yet still counts as a successful step.
QStringList hotWordsOf(const QJsonValue &answer)
{
    QStringList words;
    for (const QJsonValue &word : answer.toArray()) {
        if (word.isString())
            words.append(word.toString());
    }
    return words;
}

} // namespace

// Registers for user state changes; the destructor takes the registration back so that the
// observer keeps no dangling pointer.
CourseSearchManager::CourseSearchManager(QObject *parent)
    : QObject(parent)
{
    UserStateObserver::shareObserver()->registObserver(this);
}

CourseSearchManager::~CourseSearchManager()
{
    UserStateObserver::shareObserver()->removeObserver(this);
}

CourseSearchManager *CourseSearchManager::shareManager()
{
    return appScoped<CourseSearchManager>();
}

void CourseSearchManager::searchCurseWithKeyWord(const QString &keyWord, qint64 latestItemID, qint64 pageCount,
                                                 CoursesBlock onSuccess, ErrorBlock onError)
{
    auto request = CourseSearchReqInfo::create();
    request->last_item_id = latestItemID;
    request->page_count = pageCount;
    request->query = keyWord.isNull() ? QStringLiteral("") : keyWord;
    // Recorded before the request is sent, so a search that fails or finds nothing is still in the
    // history.
    addSearchHistoryForCurrentUser(request->query);
    request->setSuccBlock([onSuccess](RequestOperation *, const ResponseObject &answer) {
        if (onSuccess)
            onSuccess(answer.listOf<CourseModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Returns the list of the last complete fetch, or nullopt if there was none, and starts a new
// fetch whose words reach onSuccess.
std::optional<QStringList> CourseSearchManager::getHotCurseOnSuccess(WordsBlock onSuccess, ErrorBlock onError)
{
    const std::optional<QStringList> before = m_hotCurseArr;
    fetchHotWordsStep(0, std::make_shared<QStringList>(), std::move(onSuccess), std::move(onError));
    return before;
}

// One link of the chain, with steps 0, 1 and 2 sharing the same word list. Answers of [a, b], [b,
// c] and [c] end as [a, b, c]. A failure ends the chain with onError and leaves the stored list as
// it was.
void CourseSearchManager::fetchHotWordsStep(int step, std::shared_ptr<QStringList> words, WordsBlock onSuccess,
                                            ErrorBlock onError)
{
    QPointer<CourseSearchManager> self(this);
    reqHotCourseOnce(
        [self, step, words, onSuccess, onError](const QJsonValue &answer) {
            if (!self)
                return;
            for (const QString &word : hotWordsOf(answer)) {
                if (!words->contains(word))
                    words->append(word);
            }
            if (step < 2) {
                self->fetchHotWordsStep(step + 1, words, onSuccess, onError);
                return;
            }
            self->m_hotCurseArr = *words;
            if (onSuccess)
                onSuccess(*words);
        },
        [onError](RequestOperation *operation, const ErrorInfoPtr &error) {
            if (onError)
                onError(operation, error);
        });
}

void CourseSearchManager::reqHotCourseOnce(AnswerBlock onSuccess, ErrorBlock onError)
{
    auto request = CourseTopReqinfo::create();
    // The chain repeats the same request, and cached replies would only bring the same words
    // again.
    request->setUseCache(false);
    request->setSuccBlock([onSuccess](RequestOperation *, const ResponseObject &answer) {
        if (onSuccess)
            onSuccess(answer.json());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Gives each user a file of their own: id 42 yields courseSearchHistory42. The path is empty when
// nobody is logged in or the id is not a number.
QString CourseSearchManager::getKeyWordFilePathForCurrentUser() const
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return {};
    bool ok = false;
    const qint64 id = user->userId.toString().toLongLong(&ok);
    // The id names a file: only a plain number may.
    if (!ok)
        return {};
    return AppPaths::documentsFile(QStringLiteral("courseSearchHistory") + QString::number(id));
}

// Reads the file anew on each call and notes whose list is now in memory. A missing or unreadable
// file gives an empty history.
QStringList CourseSearchManager::getSearchHistoryForCurrentUser()
{
    const QString path = getKeyWordFilePathForCurrentUser();
    m_keyWordArr.clear();
    m_keyWordPath = path;
    if (!path.isEmpty() && QFile::exists(path)) {
        if (const std::optional<QVariant> root = PropertyList::readFile(path))
            m_keyWordArr = searchWordsOf(*root);
    }
    return m_keyWordArr;
}

bool CourseSearchManager::addSearchHistoryForCurrentUser(const QString &keyWord)
{
    if (keyWord.isEmpty())
        return false;
    // After a change of user the new user's list is loaded first; otherwise the previous user's
    // words would be written into the new file.
    if (m_keyWordPath.isEmpty() || m_keyWordPath != getKeyWordFilePathForCurrentUser())
        getSearchHistoryForCurrentUser();
    // Removing the word before putting it in front keeps entries unique and newest first: adding b
    // to [a, b, c] gives [b, a, c]. The oldest words then drop off beyond maxHistory.
    m_keyWordArr.removeAll(keyWord);
    m_keyWordArr.prepend(keyWord);
    while (m_keyWordArr.size() > maxHistory)
        m_keyWordArr.removeLast();
    return writeHistory();
}

// Writes an empty list over the file instead of deleting it; without a user only the memory is
// cleared and the result is false.
bool CourseSearchManager::clearSearchHistoryForCurrentUser()
{
    m_keyWordArr.clear();
    m_keyWordPath = getKeyWordFilePathForCurrentUser();
    return writeHistory();
}

bool CourseSearchManager::writeHistory()
{
    if (m_keyWordPath.isEmpty())
        return false;
    // Kept readable by the user only, like everything else naming what they did.
    return PropertyList::writeFile(m_keyWordPath, QVariant(QVariantList(m_keyWordArr.cbegin(), m_keyWordArr.cend())));
}

void CourseSearchManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // Only the copy in memory goes at logout. The file stays, and the emptied path forces a fresh
    // read before the next word is added.
    if (state == Logout) {
        m_keyWordArr.clear();
        m_keyWordPath.clear();
    }
}

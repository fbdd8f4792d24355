/*
 * Runs the address book against the test server and the signed-in user's own files. Department and
 * search queries go through the shared manager or a department model, and the tests check both the
 * parsed answer and the query string the server received. Recent contacts live in the shared
 * manager and in a file for each user, so dropping the manager is how a test forces a read from
 * disk. The helpers turn the asynchronous calls into plain return values by waiting for their
 * callbacks.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "blog/data/AddressBookManager.h"
#include "blog/data/DepartmentModel.h"
#include "blog/data/requests/DeptListResInfo.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "endpoints/Endpoints.h"

#include <QFile>

namespace {

class AddressBook : public BlogTest
{
protected:
    void TearDown() override
    {
        // The shared manager keeps the recent contacts in memory; dropping it keeps one test's
        // picks out of the next.
        AddressBookManager::dropShared();
        BlogTest::TearDown();
    }

    // An answer of another type gives an empty list instead of a null access, so callers check the
    // size before they use an entry.
    QList<DepartmentModel::Ptr> topDepartments()
    {
        auto done = outcome();
        AddressBookManager::defaultManager()->queryTopDepartments(done->onSucc(), done->onError());
        EXPECT_TRUE(finished(done));
        const auto answer = done->answer.as<DeptListResInfo>();
        return answer ? answer->departments : QList<DepartmentModel::Ptr>();
    }

    static DepartmentModel::Ptr named(const QList<DepartmentModel::Ptr> &list, const QString &name)
    {
        for (const auto &department : list) {
            if (department->departmentName == name)
                return department;
        }
        // Null means that no department has this name, so callers assert the result before using
        // it.
        return nullptr;
    }

    // Without a last id the search starts at the first page. An error also ends the wait and
    // leaves the page empty, so a failure looks like a search without matches and callers have to
    // check the size.
    QList<StaffModel::Ptr> search(const QString &name, std::optional<qint64> last)
    {
        bool done = false;
        QList<StaffModel::Ptr> page;
        AddressBookManager::defaultManager()->searchStaffs(
            name, last,
            [&](RequestOperation *, const QList<StaffModel::Ptr> &staffs) {
                page = staffs;
                done = true;
            },
            [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return page;
    }

    static StaffModel::Ptr staff(qint64 id, const QString &name)
    {
        auto record = StaffModel::create();
        record->staff_id = id;
        record->staff_name = name;
        // The account id follows from the staff id, so 5 gives 4005, the value expected after the
        // file is read back.
        record->account_id = id + 4000;
        return record;
    }

    QString recentFile() const { return m_user->userResPath(AddressBookManager::kFileName); }
};

} // namespace

TEST_F(AddressBook, SubTreesKeepAbsentAndEmptyListsApart)
{
    const auto top = topDepartments();
    ASSERT_EQ(top.size(), 6);
    EXPECT_EQ(top.first()->departmentName, QStringLiteral("总经办"));

    // When present is false the two counts are not compared, since there are no lists to count.
    struct Case
    {
        QString department;
        bool present;
        qsizetype staffs;
        qsizetype subs;
    };
    const Case cases[] = {
        {QStringLiteral("研发中心"), true, 4, 2},
        {QStringLiteral("筹备组"), true, 0, 0},
        {QStringLiteral("外派办事处"), false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.department.toStdString());
        const auto department = named(top, c.department);
        ASSERT_TRUE(department);
        auto done = outcome();
        department->queryStaffAndDepartment(done->onSucc(), done->onError());
        ASSERT_TRUE(finished(done));
        // Absent and empty are different answers: 筹备组 has both lists with nothing in them, while
        // 外派办事处 has no lists at all.
        ASSERT_EQ(bool(department->staffs), c.present);
        ASSERT_EQ(bool(department->subDepartments), c.present);
        if (c.present) {
            EXPECT_EQ(department->staffs->size(), c.staffs);
            EXPECT_EQ(department->subDepartments->size(), c.subs);
        }
    }
    // The loop ends with 外派办事处, so the last request the server received carries that department's
    // id, 6.
    EXPECT_EQ(server().lastReceived(QStringLiteral("account"), QStringLiteral("staff/listStaffAndDepartment"))->query,
              QStringLiteral("department_id=6"));

    // A failed sub-tree leaves the lists absent.
    auto gone = DepartmentModel::create();
    gone->departmentId = 999;
    auto failed = outcome();
    gone->queryStaffAndDepartment(failed->onSucc(), failed->onError());
    ASSERT_TRUE(finished(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_FALSE(gone->staffs || gone->subDepartments);
}

TEST_F(AddressBook, SearchPagesAfterTheLastStaffId)
{
    // The server cuts its pages at ten although the client asks for 1000, which makes a second
    // page necessary with little sample data.
    Endpoints::addressBookSwitches(server()).searchPageLimit = 10;
    const auto first = search(QString(), std::nullopt);
    ASSERT_EQ(first.size(), 10);
    QString query = server().lastReceived(QStringLiteral("account"), QStringLiteral("staff/listStaffByStaffName"))->query;
    // With no last id the parameter is left out altogether, whereas an empty name is still sent as
    // staff_name with no value.
    EXPECT_FALSE(query.contains(QStringLiteral("last_item_id")));
    EXPECT_TRUE(query.contains(QStringLiteral("page_count=1000")));
    EXPECT_TRUE(query.contains(QStringLiteral("staff_name=")));

    const auto second = search(QString(), first.last()->staff_id);
    ASSERT_EQ(second.size(), 10);
    // The last id is exclusive: the next page begins with the id after it, so no colleague is
    // shown twice.
    EXPECT_EQ(second.first()->staff_id, first.last()->staff_id + 1);
    query = server().lastReceived(QStringLiteral("account"), QStringLiteral("staff/listStaffByStaffName"))->query;
    EXPECT_TRUE(query.contains(QStringLiteral("last_item_id=%1").arg(first.last()->staff_id)));

    const auto wang = search(QStringLiteral("王"), std::nullopt);
    ASSERT_FALSE(wang.isEmpty());
    // The name matches from its beginning, so each result has to start with 王.
    for (const auto &member : wang)
        EXPECT_TRUE(member->staff_name.startsWith(QStringLiteral("王")));
    EXPECT_FALSE(wang.first()->header_url.isEmpty());
}

TEST_F(AddressBook, RecentContactsMoveToTheFrontAndKeepTen)
{
    AddressBookManager *book = AddressBookManager::defaultManager();
    // Eleven picks overflow the list by one: 11 ends up in front, 1 drops out and 2 is now the
    // oldest.
    for (qint64 id = 1; id <= 11; ++id)
        book->addNewlyStaffs(staff(id, QStringLiteral("同事%1").arg(id)));
    ASSERT_EQ(book->newlyStaffs.size(), 10);
    EXPECT_EQ(book->newlyStaffs.first()->staff_id, 11);
    EXPECT_EQ(book->newlyStaffs.last()->staff_id, 2);

    // The same colleague again: to the front, the new record in place of the old.
    book->addNewlyStaffs(staff(5, QStringLiteral("新名字")));
    // Id 5 was already listed, so moving it pushes nobody out and the size stays at ten.
    ASSERT_EQ(book->newlyStaffs.size(), 10);
    EXPECT_EQ(book->newlyStaffs.first()->staff_name, QStringLiteral("新名字"));
    EXPECT_EQ(std::count_if(book->newlyStaffs.cbegin(), book->newlyStaffs.cend(),
                            [](const StaffModel::Ptr &s) { return s->staff_id == 5; }),
              1);

    // Records without an id count as one colleague.
    book->addNewlyStaffs(StaffModel::create());
    book->addNewlyStaffs(StaffModel::create());
    // Had the two blank records been kept separately, they would fill places 0 and 1 and push id 5
    // to place 2.
    EXPECT_EQ(book->newlyStaffs.at(1)->staff_id, 5);

    // Read back from the user's file.
    AddressBookManager::dropShared();
    // This manager is new and can know the contacts only from the file, so order, replaced name
    // and account id must all have been saved.
    book = AddressBookManager::defaultManager();
    ASSERT_EQ(book->newlyStaffs.size(), 10);
    EXPECT_EQ(book->newlyStaffs.at(1)->staff_name, QStringLiteral("新名字"));
    EXPECT_EQ(book->newlyStaffs.at(1)->account_id, 4005);
}

TEST_F(AddressBook, AnUnusableFileGivesAnEmptyListThatTheNextPickReplaces)
{
    // The first content cannot be parsed at all; the second is a proper archive, but of an
    // unrelated class.
    const QByteArray contents[] = {
        QByteArray("not a property list"),
        ObjectArchiver::archiveXml(*std::make_shared<DeptListResInfo>()),
    };
    for (const QByteArray &content : contents) {
        QFile file(recentFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // The key is the right one but holds a text where a list belongs, so parsing succeeds and
        // the type check has to catch it.
        QVariantMap wrongShape{{QStringLiteral("newlyStaffs"), QStringLiteral("text")}};
        // Without this drop the manager would go on showing its list from memory and never look at
        // the file just written.
        AddressBookManager::dropShared();
        EXPECT_TRUE(AddressBookManager::defaultManager()->newlyStaffs.isEmpty());
        ObjectArchiver::archiveToFile(recentFile(), wrongShape);
        AddressBookManager::dropShared();
        EXPECT_TRUE(AddressBookManager::defaultManager()->newlyStaffs.isEmpty());
    }
    AddressBookManager::defaultManager()->addNewlyStaffs(staff(7, QStringLiteral("周洋")));
    AddressBookManager::dropShared();
    // A count of one after the reload shows that the pick was saved over the unusable file.
    ASSERT_EQ(AddressBookManager::defaultManager()->newlyStaffs.size(), 1);
}

TEST_F(AddressBook, EachUserSeesOwnRecentContacts)
{
    AddressBookManager::defaultManager()->addNewlyStaffs(staff(1, QStringLiteral("王伟")));
    // The path depends on the current user, so it is taken before the logout.
    const QString liFile = recentFile();
    logout(m_user);
    const auto han = loggedIn(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), true);
    ASSERT_TRUE(han);
    // The manager is not dropped here, so it has to notice the change of user by itself.
    EXPECT_TRUE(AddressBookManager::defaultManager()->newlyStaffs.isEmpty());
    AddressBookManager::defaultManager()->addNewlyStaffs(staff(2, QStringLiteral("李芳")));
    EXPECT_TRUE(QFile::exists(han->userResPath(AddressBookManager::kFileName)));
    const auto liArchive = ObjectArchiver::readFile(liFile);
    ASSERT_TRUE(liArchive);
    // The second user's pick must not have gone into the first user's file, which still holds one
    // contact.
    EXPECT_EQ(liArchive->value(QStringLiteral("newlyStaffs")).toList().size(), 1);
}

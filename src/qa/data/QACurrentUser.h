#pragma once

#include <QString>

// Who is signed in, as the Q&A screens compare it with the owner of a record or a space.
namespace QACurrentUser {

// The account id as decimal text: the profile's `user_id`, else the session's user id;
// empty when nobody is signed in.
QString idText();
// The same as a number; 0 when there is none.
qint64 idNumber();

} // namespace QACurrentUser

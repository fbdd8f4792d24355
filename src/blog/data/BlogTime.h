#pragma once

#include <QString>

// The time texts the microblog's records carry.
namespace BlogTime {

// Now, as "yyyy-MM-dd HH:mm:ss" in local time.
QString now();

} // namespace BlogTime

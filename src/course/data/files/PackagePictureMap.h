#pragma once

#include <QVariantMap>

class CourseModel;

// The practice pictures a downloaded course's package carries, by the remote address its
// exercises name them with: the package holds each picture at its root under the picture's
// "file_name", so a practice shown offline finds it on the device. A name two different
// addresses share is left out, as the package cannot tell which picture it is, and so is any
// name that is not a plain file of the package.
namespace PackagePictureMap {

// Remote address to local path, for the pictures of the downloaded record's own version.
QVariantMap of(const CourseModel &downloaded);

} // namespace PackagePictureMap

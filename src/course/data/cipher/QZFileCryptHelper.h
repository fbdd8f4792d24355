#pragma once

#include <QString>

// The media cipher for the rest of the system, by path.
class QZFileCryptHelper final
{
public:
    // False when a read, write, sync or close failed (the file then still plays).
    static bool fileCrypt_encode(const QString &path);
    // True when the file is left readable as plain bytes (deciphered now, or already); false
    // when it could not be opened or a read, write, sync or close failed.
    static bool fileCrypt_Decode(const QString &path);

    QZFileCryptHelper() = delete;
};

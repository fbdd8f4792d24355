/*
 * Hands a path, as UTF-8, to the CFileCrypt instance and turns its failure flag, read right after
 * the call, into the result.
 */
#include "course/data/cipher/QZFileCryptHelper.h"

#include "course/data/cipher/CFileCrypt.h"

bool QZFileCryptHelper::fileCrypt_encode(const QString &path)
{
    CFileCrypt *cipher = CFileCrypt::getInstance();
    cipher->Encode(path.toUtf8().constData());
    return !cipher->lastOperationFailed();
}

bool QZFileCryptHelper::fileCrypt_Decode(const QString &path)
{
    CFileCrypt *cipher = CFileCrypt::getInstance();
    cipher->Decode(path.toUtf8().constData());
    return !cipher->lastOperationFailed();
}

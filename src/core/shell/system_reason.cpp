/*
 * Turns an errno value into one Japanese sentence, which writeReplacing puts after its own failure
 * text and the path.
 */
#include "shell/system_reason.h"

#include <cerrno>

namespace didu::projectfile {

// The caller must save errno straight after the failing call, because later calls such as close or
// unlink may overwrite it.
std::string systemReason(int err) {
    switch (err) {
        case EROFS: return "読み取り専用の場所のため、書き込めません。";
        case EACCES:
        case EPERM: return "アクセスが許可されていません。";
        case ENOSPC: return "ディスクの空き容量が足りません。";
#ifdef EDQUOT
        // Not every platform defines EDQUOT, hence the guard around this case.
        case EDQUOT: return "ディスクの使用量の上限を超えています。";
#endif
        case ENOENT: return "フォルダーまたはファイルが見つかりません。";
        case ENOTDIR: return "途中にフォルダーではないものがあります。";
        case EISDIR: return "ファイルではなくフォルダーです。";
        case EEXIST: return "同じ名前のものがすでにあります。";
        case ENAMETOOLONG: return "ファイル名が長すぎます。";
        case EIO: return "ディスクの読み書きでエラーが起きました。";
        case EFBIG: return "ファイルの大きさの上限を超えています。";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます。";
        case ELOOP: return "シンボリックリンクの参照が多すぎます。";
        case EBUSY:
        case ETXTBSY: return "ファイルが使用中です。";
        case ENOMEM: return "メモリーが足りません。";
        default: break;
    }
    // For example, 9999 has no case and gives a sentence containing "エラー番号 9999".
    return "システムのエラーが起きました（エラー番号 " + std::to_string(err) + "）。";
}

}  // namespace didu::projectfile

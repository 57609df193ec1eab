#include "platform/system/save_lock.h"

#include <emscripten.h>

// One game at a time on the browser's saves: every tab of the page's address shares them, so
// the lock is the browser's own (its Web Locks), held until the game ends or its tab goes.
namespace platform {

namespace {

// 1 when this tab now holds the saves (also in a browser without locks), 0 when another does.
// clang-format off
EM_ASYNC_JS(int, take_saves, (), {
    if (!navigator.locks)
        return 1;
    return await new Promise(function(resolve) {
        navigator.locks
            .request('lhdemo saves', {ifAvailable: true}, function(lock) {
                if (!lock) {
                    resolve(0);
                    return;
                }
                resolve(1);
                return new Promise(function(release) { Module['lhdemoReleaseSaves'] = release; });
            })
            .catch(function() { resolve(1); });
    });
});
// clang-format on

// clang-format off
EM_JS(void, let_saves_go, (), {
    if (Module['lhdemoReleaseSaves'])
        Module['lhdemoReleaseSaves']();
    Module['lhdemoReleaseSaves'] = null;
});
// clang-format on

bool held = false;

}  // namespace

lock_outcome lock_save_folder(const std::string&)
{
    unlock_save_folder();
    if (!take_saves())
        return lock_outcome::busy;
    held = true;
    return lock_outcome::held;
}

void unlock_save_folder()
{
    if (held)
        let_saves_go();
    held = false;
}

}  // namespace platform

/*
 * Hands a finishing callback to the scene's initialisation component and leaves the action
 * unfinished until it runs.
 */
#include "framework/PMWaitSceneComp.h"

#include "framework/InitSceneFromPM.h"

namespace QXPackage {

ENGINE_REFLECT(PMWaitSceneComp) {
    engine::RegisterFsmAction(type);
}

void PMWaitSceneComp::OnEnter() {
    const int visit = ++_visit;
    InitSceneFromPM* comp = InitSceneFromPM::Find(initSceneCompName);
    if (!comp) return;
    engine::Ref<PMWaitSceneComp> self(this);
    // After a second entry _visit is 2, so the callback that captured 1 is ignored.
    comp->InitScene([self, visit] {
        if (self && self->_visit == visit) self->Finish();
    });
}

}  // namespace QXPackage

// The art wrapper of a main scene, held by its scene window: the art made
// from windowMaterialName, wrapped in initModule into public fields that the
// scene window reads.
#pragma once

#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {
class MovieClip;
}

namespace ui {

class Material_Base : public rt::Sprite {
public:
    Material_Base();
    ~Material_Base() override;

    // Makes the art from windowMaterialName, adds it, then initModule; once
    // (newView runs it).
    void build();

    // When the art is its child: takes it off and clears it; drops it in any case.
    virtual void destory();
    // The art's library class; the base throws MustOverrideError.
    virtual std::string windowMaterialName() const;

protected:
    virtual void initModule();

    std::shared_ptr<rt::MovieClip> m_windowMaterial;

private:
    bool built_ = false;
};

}  // namespace ui

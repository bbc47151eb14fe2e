/*
 * Runs the attached slider, if there is one, up to kFullValue over duration seconds.
 */
#include "city/SliderAuto.h"

#include "platform/Slider.h"
#include "platform/Tweens.h"

void SliderAuto::start()
{
    if (auto* slider = getComponent<eng::Slider>())
        eng::Tweens::sliderValue(*slider, kFullValue, static_cast<float>(duration));
}

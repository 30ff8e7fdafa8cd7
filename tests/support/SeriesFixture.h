// A fresh data file holding a person, a boat model and a series "Summer" with one class "Fast"
// (the data file's own scoring and discard systems), for the scoring tests to build on.
#pragma once

#include "EngineFixture.h"

class SeriesFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        person = club->Person("Ann", "Lee");
        model = club->Model("Laser");
        series = club->Series("Summer");
        cls = club->Class(series, "Fast");
    }

    int person = 0, model = 0, series = 0, cls = 0;
};

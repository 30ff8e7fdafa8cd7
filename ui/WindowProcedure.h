// The frame of a window procedure that ends in an error tag ("Main.GetYear", "Report.OK.Click"):
// the body gets the message text, which starts empty; a failure thrown inside abandons the rest
// and becomes the "C-" text of ErrorText under the tag.
#pragma once

#include <QString>

#include "Common.h"
#include "EngineError.h"

template <class Body> QString WindowProcedure(const QString& sWhere, Body&& body)
{
    QString sMsg;
    try {
        body(sMsg);
    } catch (const EngineError& e) {
        return ErrorText(sMsg, sWhere, &e);
    }
    return ErrorText(sMsg, sWhere);
}

// The frame every clResults operation runs in. Internal to the engine.
#pragma once

#include <exception>
#include <tuple>
#include <utility>

#include "Database.h"
#include "EngineError.h"
#include "clResults.h"

namespace detail {
template <class Body> QString RunFrame(const char* sWhere, Body&& body)
{
    QString sMsg;
    try {
        body(sMsg);
    } catch (const EngineError& e) {
        return ErrorText(sMsg, QString::fromLatin1(sWhere), &e);
    } catch (const std::exception& e) {
        const EngineError failure(ErrorNumber::DatabaseFailure, kEngineSource,
                                  QString::fromLocal8Bit(e.what()));
        return ErrorText(sMsg, QString::fromLatin1(sWhere), &failure);
    }
    return ErrorText(sMsg, QString::fromLatin1(sWhere));
}
} // namespace detail

template <class Body> QString clResults::Combine(const char* sWhere, Body&& body)
{
    return detail::RunFrame(sWhere, body);
}

template <class Body> QString clResults::Read(const char* sWhere, Body&& body)
{
    return detail::RunFrame(sWhere, [&](QString& sMsg) {
        sMsg = ConnectDb();
        if (sMsg.isEmpty())
            body(sMsg);
    });
}

template <class Body> QString clResults::Write(const char* sWhere, Body&& body)
{
    return Write(sWhere, std::tuple<>(), [&](QString& sMsg) { body(sMsg); });
}

template <class... Out, class Body>
QString clResults::Write(const char* sWhere, std::tuple<Out&...> out, Body&& body)
{
    // The body works on copies; the caller's variables change only once the work is stored.
    std::tuple<Out...> work(out);
    return detail::RunFrame(sWhere, [&](QString& sMsg) {
        sMsg = ConnectDb();
        if (!sMsg.isEmpty())
            return;
        Transaction transaction(cn);
        std::apply([&](Out&... values) { body(sMsg, values...); }, work);
        if (sMsg.startsWith(QLatin1String("C-")))
            return;
        try {
            transaction.Commit();
        } catch (const EngineError&) {
            // Nothing was stored: the failure is the result, whatever the body had to say.
            sMsg.clear();
            throw;
        }
        out = std::move(work);
    });
}

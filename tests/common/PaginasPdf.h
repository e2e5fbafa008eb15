#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <vector>

// The page objects of a PDF and whether each is landscape.
inline std::vector<bool> PaginasPdf(const QString& ruta) {
    QFile f(ruta);
    std::vector<bool> apaisadas;
    if (!f.open(QIODevice::ReadOnly)) return apaisadas;
    const QString pdf = QString::fromLatin1(f.readAll());
    static const QRegularExpression pagina(
        QStringLiteral("/Type /Page\\b(?!s)[^>]*?/MediaBox \\[([\\d. ]+)\\]"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = pagina.globalMatch(pdf); it.hasNext();) {
        const QStringList caja = it.next().captured(1).split(' ', Qt::SkipEmptyParts);
        apaisadas.push_back(caja.size() == 4 && caja[2].toDouble() > caja[3].toDouble());
    }
    return apaisadas;
}

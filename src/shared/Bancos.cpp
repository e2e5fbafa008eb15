#include "Bancos.h"

#include "Base.h"
#include "Vb.h"

QString DescBanco(const QString& codigo) {
    const QVariant f = dbBase.Valor(
        QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='004' AND Argumento=?"), {codigo});
    return Vb::Mid(Vb::Texto(f), 38, 12).trimmed();
}

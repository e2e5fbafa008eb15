#include "Ubigeo.h"

#include "Base.h"
#include "Vb.h"

namespace {
QString Nombre(const char* numero, const QString& argumento, int largo) {
    const QVariant f =
        dbBase.Valor(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero=? AND Argumento=?"),
                     {QString::fromLatin1(numero), argumento});
    return Vb::Left(Vb::Texto(f), largo).trimmed();
}
}  // namespace

QString DesDepartamento(const QString& codigo) { return Nombre("030", Vb::Left(codigo, 2), 25); }
QString DesProvincia(const QString& codigo) { return Nombre("031", Vb::Left(codigo, 4), 30); }
QString DesDistrito(const QString& codigo) { return Nombre("001", codigo, 30); }

QString DesUbigeo(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return QString();
    return Nombre("030", Vb::Left(codigo, 2), 26) + u'-' + Nombre("031", Vb::Left(codigo, 4), 26) + u'-' +
           Nombre("001", codigo, 31);
}

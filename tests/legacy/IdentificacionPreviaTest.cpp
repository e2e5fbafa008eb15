// Sheet four of the preview: identification and complementary information.
#include "ApoyoPrevia.h"

namespace {

class Identificacion : public PruebaPrevia {
protected:
    void SetUp() override {
        PruebaPrevia::SetUp();
        Prepara(p_);
    }
    // The value drawn on the row whose text stands at y.
    QString Valor(int y, int x = 9000) {
        HojasAnteriores(p_, 3);
        p_.pHoja4();
        return TextoEn(p_, 3, x, y);
    }
    HojasPrevia p_;
};

QString Der(const QString& t, int ancho = 16) { return t.rightJustified(ancho, u' '); }

TEST_F(Identificacion, AnswersFollowTheirCopiesExactly) {
    struct Caso {
        QString HojasPrevia::*copia;
        int y;
        const char* valor;
        const char* respuesta;
    };
    const Caso casos[] = {
        {&HojasPrevia::sCas802, 890, "1", "SI"},
        {&HojasPrevia::sCas802, 890, "1 ", "NO"},
        {&HojasPrevia::sCas803, 1160, "", "NO"},
        {&HojasPrevia::sCas820, 1430, "S", "NO"},
        {&HojasPrevia::sCas804, 2240, "1", "SI"},
        {&HojasPrevia::sCas807, 2780, "1", "DOMICILIADO"},
        {&HojasPrevia::sCas807, 2780, "", "NO DOMICILIADO"},
        {&HojasPrevia::sNOrdenR, 3050, "1", "SI"},
        {&HojasPrevia::sCas810, 3590, "", " "},
        {&HojasPrevia::sCas810, 3590, "1", "SI"},
        {&HojasPrevia::sCas809, 3860, "0", "NO"},
        {&HojasPrevia::sCas860, 4400, "2", "NO"},
        {&HojasPrevia::sCas811, 4670, "0", "ZONA 1"},
        {&HojasPrevia::sCas811, 4670, "1", "ZONA 2"},
        {&HojasPrevia::sCas811, 4670, " ", "ZONA 2"},
        {&HojasPrevia::sCas811, 4670, "", " "},
    };
    for (const Caso& c : casos) {
        HojasPrevia p;
        Prepara(p);
        p.*c.copia = QString::fromLatin1(c.valor);
        HojasAnteriores(p, 3);
        p.pHoja4();
        EXPECT_EQ(TextoEn(p, 3, 9000, c.y), Der(QString::fromLatin1(c.respuesta)))
            << c.y << " '" << c.valor << "'";
    }
}

TEST_F(Identificacion, TheFilingDatePrintsAsADateOrBlankWhenItIsNone) {
    struct Caso {
        const char* guardado;
        const char* impreso;
    };
    const Caso casos[] = {
        {"20061231", "31/12/2006"}, {"", ""}, {"2006133", ""}, {"20061332", ""}, {"ABCDEFGH", ""}};
    for (const Caso& c : casos) {
        HojasPrevia p;
        Prepara(p);
        p.aCasillaPrevia[221] = QString::fromLatin1(c.guardado);
        HojasAnteriores(p, 3);
        p.pHoja4();  // a date that is none no longer stops the preview
        EXPECT_EQ(TextoEn(p, 3, 9000, 1970), Der(QString::fromLatin1(c.impreso))) << c.guardado;
        EXPECT_EQ(p.picPrevia()[3].lineas.size(), 203u);
    }
}

TEST_F(Identificacion, TheFiscalDomicileIsDescribedFromItsUbigeoNames) {
    for (const char* fila : {"031|1599|PROVINCIA DE NOMBRE MUY LARGO EN EXCESO",
                             "030|88|DEPARTAMENTO DE OTRO PAIS", "031|8801|CAPITAL", "001|880101|CENTRO"}) {
        const QStringList f = QString::fromLatin1(fila).split(u'|');
        Ejecuta(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?,?,?)"),
                {f[0], f[1], f[2]});
    }
    struct Caso {
        const char* codigo;
        const char* descripcion;
    };
    const Caso casos[] = {
        {"150122", "LIMA - LIMA - MIRAFLORES"},
        {"", ""},
        {"   ", ""},
        {"999999", " -  - "},
        // The province is cut to 25 characters, the whole to 40.
        {"159901", "LIMA - PROVINCIA DE NOMBRE MUY L - "},
        {"880101", "DEPARTAMENTO DE OTRO PAIS - CAPITAL - CE"},
    };
    for (const Caso& c : casos) {
        HojasPrevia p;
        Prepara(p);
        p.aCasillaPrevia[812] = QString::fromLatin1(c.codigo);
        HojasAnteriores(p, 3);
        p.pHoja4();
        EXPECT_EQ(TextoEn(p, 3, 6700, 5210), Der(QString::fromLatin1(c.descripcion), 40)) << c.codigo;
        EXPECT_EQ(TextoEn(p, 3, 9000, 4940), Der(QString::fromLatin1(c.codigo))) << c.codigo;
    }
}

TEST_F(Identificacion, ComplementaryInformationFormatsEachValueByItsKind) {
    p_.sCas815 = QStringLiteral("PEREZ");
    p_.sCas814 = QStringLiteral("JUAN");
    p_.aCasillaPrevia[209] = QStringLiteral("5");
    p_.aCasillaPrevia[208] = QStringLiteral("10456789012");
    p_.aCasillaPrevia[223] = QStringLiteral("1234567");
    p_.aCasillaPrevia[230] = QStringLiteral("0");
    p_.aCasillaPrevia[234] = QStringLiteral("-1500");
    p_.aCasillaPrevia[235] = QStringLiteral("2500");
    p_.aCasillaPrevia[817] = QStringLiteral("ROJAS");
    HojasAnteriores(p_, 3);
    p_.pHoja4();
    EXPECT_EQ(TextoEn(p_, 3, 8950, 8180), Der(QStringLiteral("PEREZ")));
    EXPECT_EQ(TextoEn(p_, 3, 8950, 8450), Der(QStringLiteral("JUAN")));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 8720), Der(QStringLiteral("05")));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 8990), Der(QStringLiteral("10456789012")));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 7100), Der(QStringLiteral("1234567")));  // as stored, no separators
    EXPECT_EQ(TextoEn(p_, 3, 8950, 10610), Der(QStringLiteral("ROJAS")));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 11690), Der(QStringLiteral("0")));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 11960), Der(QStringLiteral("(1,500)"), 17));
    EXPECT_EQ(TextoEn(p_, 3, 9000, 12230), Der(QStringLiteral("2,500")));

    const QStringList l = Lineas(p_, 3);
    EXPECT_TRUE(l.contains(
        Pos(300, 7100, QStringLiteral("Monto de Activos Fijos al 31/12/2006 ubicados en la Amazonía"), 3)));
    EXPECT_TRUE(l.contains(Pos(300, 7370, QStringLiteral("6.-  INFORMACIÓN COMPLEMENTARIA"), 3, true, 9)));
    EXPECT_TRUE(l.contains(Pos(300, 7910, QStringLiteral("Datos del Contador"), 3)));
    EXPECT_TRUE(l.contains(Pos(300, 9800, QStringLiteral("Datos del Representante Legal"), 3, true)));
    EXPECT_TRUE(l.contains(Cuadro(150, 11100, 11000, 11640, 3)));
    EXPECT_EQ(l.last(), Cuadro(150, 12450, 11000, 12720, 3));
    // Section 6: 47 texts and 47 boxes.
    EXPECT_EQ(CuentaEntre(p_, 3, 7320, 20000), 94);
}

}  // namespace

<?xml version="1.0" encoding="UTF-8"?>
<!--
  Race results, series standings and both combined: one page per report run, with an index of
  the classes, and per class its standings (one column per race, discards marked *) and/or the
  results of the race.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-system="about:legacy-compat"/>
  <xsl:param name="ProgPath"/>
  <xsl:include href="common.xsl"/>

  <!-- The race dates over the standings are in the short form of the computer that ran the
       report. Whether its day comes before its month shows in a day above 12, or in the date
       of the reported race; otherwise day first. -->
  <xsl:variable name="t" select="'.- '"/>
  <xsl:variable name="s" select="'///'"/>
  <xsl:variable name="schedDay" select="number(substring(/Sailtally/@ScheduleDate, 1, 2))"/>
  <xsl:variable name="schedMonth"
                select="(string-length(substring-before('JanFebMarAprMayJunJulAugSepOctNovDec',
                        substring(/Sailtally/@ScheduleDate, 4, 3))) + 3) div 3"/>
  <xsl:variable name="dayFirst" select="
    //Race[string-length(substring-before(translate(@Date, $t, $s), '/')) &lt; 4 and
           number(substring-before(translate(@Date, $t, $s), '/')) &gt; 12] or
    not(//Race[number(substring-before(substring-after(translate(@Date, $t, $s), '/'), '/'))
               &gt; 12]) and
    not(//Race[number(substring-before(translate(@Date, $t, $s), '/')) = $schedMonth and
               number(substring-before(substring-after(translate(@Date, $t, $s), '/'), '/'))
               = $schedDay and $schedDay != $schedMonth])"/>

  <xsl:template match="/Sailtally">
    <html lang="en">
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>
          <xsl:value-of select="@Series"/>
          <xsl:text> – </xsl:text>
          <xsl:value-of select="@Race"/>
        </title>
        <xsl:call-template name="style"/>
      </head>
      <body>
        <xsl:call-template name="heading">
          <xsl:with-param name="kind">
            <xsl:choose>
              <xsl:when test="@ReportType = 'SeriesResults'">Series results</xsl:when>
              <xsl:when test="@ReportType = 'CombinedResults'">Race and series results</xsl:when>
              <xsl:otherwise>Race results</xsl:otherwise>
            </xsl:choose>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:if test="count(ClassResults) &gt; 1">
          <nav class="index">
            <ul>
              <xsl:for-each select="ClassResults">
                <li>
                  <a>
                    <xsl:attribute name="href">
                      <xsl:text>#</xsl:text>
                      <xsl:call-template name="anchor"/>
                    </xsl:attribute>
                    <xsl:value-of select="@Class"/>
                  </a>
                </li>
              </xsl:for-each>
            </ul>
          </nav>
        </xsl:if>
        <main>
          <xsl:apply-templates select="ClassResults"/>
        </main>
        <xsl:call-template name="footer"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="ClassResults">
    <section class="class">
      <xsl:attribute name="id">
        <xsl:call-template name="anchor"/>
      </xsl:attribute>
      <h2><xsl:value-of select="@Class"/></h2>
      <xsl:if test="normalize-space(@Comment)">
        <p class="comment"><xsl:value-of select="@Comment"/></p>
      </xsl:if>
      <xsl:if test="SeriesResult">
        <xsl:call-template name="standings"/>
      </xsl:if>
      <xsl:if test="Result">
        <xsl:call-template name="results"/>
      </xsl:if>
      <xsl:if test="not(SeriesResult) and not(Result)">
        <p class="none">No results.</p>
      </xsl:if>
      <xsl:apply-templates select="ClassFootNote"/>
    </section>
  </xsl:template>

  <xsl:template name="standings">
    <xsl:variable name="title">
      <xsl:choose>
        <xsl:when test="normalize-space(@SubTitle)"><xsl:value-of select="@SubTitle"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="@Title"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <div class="scroll">
      <table class="standings">
        <caption>
          <xsl:choose>
            <xsl:when test="normalize-space($title)">
              <xsl:value-of select="normalize-space($title)"/>
            </xsl:when>
            <xsl:otherwise>Series standings</xsl:otherwise>
          </xsl:choose>
        </caption>
        <thead>
          <tr>
            <th class="num pos" scope="col">Pos</th>
            <th class="boat" scope="col">Boat</th>
            <th class="num total narrow-only" scope="col">Total</th>
            <th class="sail" scope="col">Sail no</th>
            <xsl:for-each select="Race">
              <th class="num race" scope="col">
                <xsl:value-of select="@Name"/>
                <br/>
                <span class="date">
                  <xsl:call-template name="page-date">
                    <xsl:with-param name="date" select="@Date"/>
                    <xsl:with-param name="dayFirst" select="$dayFirst"/>
                  </xsl:call-template>
                </span>
              </th>
            </xsl:for-each>
            <th class="num total wide-only" scope="col">Total</th>
          </tr>
        </thead>
        <tbody>
          <xsl:for-each select="SeriesResult">
            <tr>
              <td class="num pos"><xsl:value-of select="@Position"/></td>
              <xsl:call-template name="name-cell">
                <xsl:with-param name="value" select="@BoatName"/>
                <xsl:with-param name="class">boat</xsl:with-param>
              </xsl:call-template>
              <td class="num total narrow-only"><xsl:value-of select="@Points"/></td>
              <td class="sail"><xsl:value-of select="@SailNo"/></td>
              <xsl:for-each select="Score">
                <td class="num"><xsl:value-of select="@Pts"/></td>
              </xsl:for-each>
              <td class="num total wide-only"><xsl:value-of select="@Points"/></td>
            </tr>
          </xsl:for-each>
        </tbody>
      </table>
    </div>
  </xsl:template>

  <!-- A boat without a single valid handicap: its corrected time and place mean nothing, and the
       page says so should it be posted before the handicaps are mended. -->
  <xsl:template name="results">
    <!-- A one-design class (every TCF 1) has no use for TCF and corrected time. -->
    <xsl:variable name="handicapped" select="Result[number(@TCF) != 1]"/>
    <xsl:variable name="notes"
                  select="Result[normalize-space(@Notes) != '' or @TCF = '9.999' or
                          @ValidHandicaps]"/>
    <div class="scroll">
      <table class="results">
        <caption>
          <xsl:text>Results of </xsl:text>
          <xsl:value-of select="/Sailtally/@Race"/>
          <xsl:if test="normalize-space(@Title) and not(SeriesResult)">
            <xsl:text> · </xsl:text>
            <xsl:value-of select="normalize-space(@Title)"/>
          </xsl:if>
          <xsl:if test="normalize-space(@StartTime)">
            <span class="start"> · start <xsl:value-of select="@StartTime"/></span>
          </xsl:if>
        </caption>
        <thead>
          <tr>
            <th class="num pos" scope="col">Pos</th>
            <th class="boat" scope="col">Boat</th>
            <th scope="col">Type</th>
            <th class="sail" scope="col">Sail no</th>
            <th scope="col">Helm</th>
            <xsl:if test="$handicapped"><th class="num" scope="col">TCF</th></xsl:if>
            <th class="num" scope="col">Finish</th>
            <th class="num" scope="col">Elapsed</th>
            <xsl:if test="$handicapped"><th class="num" scope="col">Corrected</th></xsl:if>
            <th class="num" scope="col">Points</th>
            <xsl:if test="$notes"><th scope="col">Notes</th></xsl:if>
          </tr>
        </thead>
        <tbody>
          <xsl:for-each select="Result">
            <xsl:variable name="unsure" select="@TCF = '9.999' or @ValidHandicaps"/>
            <tr>
              <xsl:if test="$unsure"><xsl:attribute name="class">nohcp</xsl:attribute></xsl:if>
              <td class="num pos">
                <xsl:value-of select="@Position"/>
                <xsl:if test="$unsure"><span class="flag">?</span></xsl:if>
              </td>
              <xsl:call-template name="name-cell">
                <xsl:with-param name="value" select="@BoatName"/>
                <xsl:with-param name="class">boat</xsl:with-param>
              </xsl:call-template>
              <xsl:call-template name="name-cell">
                <xsl:with-param name="value" select="@BoatType"/>
              </xsl:call-template>
              <td class="sail"><xsl:value-of select="@SailNo"/></td>
              <xsl:call-template name="name-cell">
                <xsl:with-param name="value" select="@Skipper"/>
              </xsl:call-template>
              <xsl:if test="$handicapped">
                <td class="num"><xsl:value-of select="@TCF"/></td>
              </xsl:if>
              <td class="num">
                <xsl:choose>
                  <xsl:when test="string-length(@Finish) &gt; 12">
                    <xsl:value-of select="substring(@Finish, 13)"/>
                  </xsl:when>
                  <xsl:otherwise><xsl:value-of select="@Finish"/></xsl:otherwise>
                </xsl:choose>
              </td>
              <td class="num"><xsl:value-of select="@Elapsed"/></td>
              <xsl:if test="$handicapped">
                <td class="num">
                  <xsl:value-of select="@Corrected"/>
                  <xsl:if test="$unsure"><span class="flag">?</span></xsl:if>
                </td>
              </xsl:if>
              <td class="num points"><xsl:value-of select="@Points"/></td>
              <xsl:if test="$notes">
                <td class="notes">
                  <xsl:if test="$unsure">
                    <span class="flag"><xsl:call-template name="handicap-problem"/></span>
                    <xsl:if test="normalize-space(@Notes)"><xsl:text> </xsl:text></xsl:if>
                  </xsl:if>
                  <xsl:value-of select="normalize-space(@Notes)"/>
                </td>
              </xsl:if>
            </tr>
          </xsl:for-each>
        </tbody>
      </table>
    </div>
    <xsl:if test="Result[@TCF = '9.999' or @ValidHandicaps]">
      <p class="note">
        <span class="flag">?</span>
        <xsl:text> no single valid handicap on the race date: corrected time and place are not final</xsl:text>
      </p>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>

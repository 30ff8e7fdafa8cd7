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
        <header>
          <xsl:if test="normalize-space(@Organisation)">
            <p class="organisation"><xsl:value-of select="@Organisation"/></p>
          </xsl:if>
          <h1><xsl:value-of select="@Series"/></h1>
          <p class="race">
            <xsl:value-of select="@Race"/>
            <xsl:text> · </xsl:text>
            <xsl:value-of select="@ScheduleDate"/>
            <xsl:if test="normalize-space(@RaceId)">
              <xsl:text> · </xsl:text>
              <xsl:value-of select="@RaceId"/>
            </xsl:if>
          </p>
          <p class="kind">
            <xsl:choose>
              <xsl:when test="@ReportType = 'SeriesResults'">Series results</xsl:when>
              <xsl:when test="@ReportType = 'CombinedResults'">Race and series results</xsl:when>
              <xsl:otherwise>Race results</xsl:otherwise>
            </xsl:choose>
          </p>
        </header>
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
      <h2>
        <xsl:value-of select="@Class"/>
        <xsl:if test="normalize-space(@StartTime)">
          <span class="start"> · start <xsl:value-of select="@StartTime"/></span>
        </xsl:if>
      </h2>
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
    <table class="standings">
      <caption>
        <xsl:choose>
          <xsl:when test="normalize-space($title)"><xsl:value-of select="normalize-space($title)"/></xsl:when>
          <xsl:otherwise>Series standings</xsl:otherwise>
        </xsl:choose>
      </caption>
      <thead>
        <tr>
          <th class="num" scope="col">Pos</th>
          <th scope="col">Boat</th>
          <th scope="col">Sail no</th>
          <xsl:for-each select="Race">
            <th class="num race" scope="col">
              <xsl:value-of select="@Name"/>
              <br/>
              <span class="date"><xsl:value-of select="@Date"/></span>
            </th>
          </xsl:for-each>
          <th class="num" scope="col">Total</th>
        </tr>
      </thead>
      <tbody>
        <xsl:for-each select="SeriesResult">
          <tr>
            <td class="num"><xsl:value-of select="@Position"/></td>
            <td class="boat"><xsl:value-of select="@BoatName"/></td>
            <td><xsl:value-of select="@SailNo"/></td>
            <xsl:for-each select="Score">
              <td class="num"><xsl:value-of select="@Pts"/></td>
            </xsl:for-each>
            <td class="num total"><xsl:value-of select="@Points"/></td>
          </tr>
        </xsl:for-each>
      </tbody>
    </table>
  </xsl:template>

  <xsl:template name="results">
    <table class="results">
      <caption>
        <xsl:text>Results of </xsl:text>
        <xsl:value-of select="/Sailtally/@Race"/>
        <xsl:if test="normalize-space(@Title) and not(SeriesResult)">
          <xsl:text> · </xsl:text>
          <xsl:value-of select="normalize-space(@Title)"/>
        </xsl:if>
      </caption>
      <thead>
        <tr>
          <th class="num" scope="col">Pos</th>
          <th scope="col">Boat</th>
          <th scope="col">Type</th>
          <th scope="col">Sail no</th>
          <th scope="col">Helm</th>
          <th class="num" scope="col">TCF</th>
          <th class="num" scope="col">Finish</th>
          <th class="num" scope="col">Elapsed</th>
          <th class="num" scope="col">Corrected</th>
          <th class="num" scope="col">Points</th>
          <th scope="col">Notes</th>
        </tr>
      </thead>
      <tbody>
        <xsl:for-each select="Result">
          <tr>
            <td class="num"><xsl:value-of select="@Position"/></td>
            <td class="boat"><xsl:value-of select="@BoatName"/></td>
            <td><xsl:value-of select="@BoatType"/></td>
            <td><xsl:value-of select="@SailNo"/></td>
            <td><xsl:value-of select="@Skipper"/></td>
            <td class="num"><xsl:value-of select="@TCF"/></td>
            <td class="num">
              <xsl:choose>
                <xsl:when test="string-length(@Finish) &gt; 12">
                  <xsl:value-of select="substring(@Finish, 13)"/>
                </xsl:when>
                <xsl:otherwise><xsl:value-of select="@Finish"/></xsl:otherwise>
              </xsl:choose>
            </td>
            <td class="num"><xsl:value-of select="@Elapsed"/></td>
            <td class="num"><xsl:value-of select="@Corrected"/></td>
            <td class="num points"><xsl:value-of select="@Points"/></td>
            <td><xsl:value-of select="normalize-space(@Notes)"/></td>
          </tr>
        </xsl:for-each>
      </tbody>
    </table>
  </xsl:template>
</xsl:stylesheet>

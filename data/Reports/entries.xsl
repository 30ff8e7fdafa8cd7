<?xml version="1.0" encoding="UTF-8"?>
<!--
  Entry lists of a race: by handicap (as the document orders them, highest TCF first), by sail
  number, and the class sheet on which the finishes are written down at the race.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-system="about:legacy-compat"/>
  <xsl:param name="ProgPath"/>
  <xsl:include href="common.xsl"/>

  <xsl:variable name="type" select="/RaceEntries/@ReportType"/>

  <xsl:variable name="kind">
    <xsl:choose>
      <xsl:when test="$type = 'ClassSheet'">Class sheet</xsl:when>
      <xsl:when test="$type = 'EntryListBySailNo'">Entry list by sail number</xsl:when>
      <xsl:otherwise>Entry list by handicap</xsl:otherwise>
    </xsl:choose>
    <xsl:if test="normalize-space(/RaceEntries/ClassList[1]/@Title)">
      <xsl:text> · </xsl:text>
      <xsl:value-of select="/RaceEntries/ClassList[1]/@Title"/>
    </xsl:if>
  </xsl:variable>

  <xsl:template match="/RaceEntries">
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
        <!-- Each class sheet goes to its own page with the heading on it. -->
        <xsl:if test="$type != 'ClassSheet' or not(ClassList/Entry)">
          <xsl:call-template name="heading">
            <xsl:with-param name="kind" select="$kind"/>
          </xsl:call-template>
        </xsl:if>
        <xsl:if test="count(ClassList[Entry]) &gt; 1 and $type != 'ClassSheet'">
          <nav class="index">
            <ul>
              <xsl:for-each select="ClassList[Entry]">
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
          <xsl:apply-templates select="ClassList[Entry]"/>
          <xsl:if test="not(ClassList/Entry)">
            <p class="none">No entries.</p>
          </xsl:if>
        </main>
        <xsl:if test="$type != 'ClassSheet'">
          <xsl:variable name="series" select="ClassList/Entry[contains(@SeriesEntrant, '*')]"/>
          <xsl:variable name="subseries" select="ClassList/Entry[contains(@SeriesEntrant, '#')]"/>
          <xsl:if test="$series or $subseries">
            <p class="note">
              <xsl:if test="$series">* series entrant</xsl:if>
              <xsl:if test="$series and $subseries"> · </xsl:if>
              <xsl:if test="$subseries"># subseries entrant</xsl:if>
            </p>
          </xsl:if>
        </xsl:if>
        <xsl:call-template name="footer"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="ClassList">
    <section>
      <xsl:attribute name="class">
        <xsl:text>class</xsl:text>
        <xsl:if test="$type = 'ClassSheet'"> sheet-class</xsl:if>
      </xsl:attribute>
      <xsl:attribute name="id">
        <xsl:call-template name="anchor"/>
      </xsl:attribute>
      <xsl:if test="$type = 'ClassSheet'">
        <xsl:call-template name="heading">
          <xsl:with-param name="kind" select="$kind"/>
        </xsl:call-template>
      </xsl:if>
      <h2>
        <xsl:value-of select="@Class"/>
        <span class="start">
          <xsl:text> · </xsl:text>
          <xsl:value-of select="@HandicapType"/>
          <xsl:text> · </xsl:text>
          <xsl:value-of select="count(Entry)"/>
          <xsl:choose>
            <xsl:when test="count(Entry) = 1"> entry</xsl:when>
            <xsl:otherwise> entries</xsl:otherwise>
          </xsl:choose>
        </span>
      </h2>
      <xsl:choose>
        <xsl:when test="$type = 'ClassSheet'">
          <xsl:call-template name="sheet"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="list"/>
        </xsl:otherwise>
      </xsl:choose>
    </section>
  </xsl:template>

  <xsl:template name="list">
    <xsl:variable name="handicapped" select="Entry[number(@TCF) != 1]"/>
    <div class="scroll">
    <table class="entries">
      <thead>
        <tr>
          <th class="boat" scope="col">Boat</th>
          <th scope="col">Type</th>
          <th class="sail" scope="col">Sail no</th>
          <th scope="col">Entrant</th>
          <xsl:if test="$handicapped"><th class="num" scope="col">TCF</th></xsl:if>
          <th class="num" scope="col">LOA</th>
          <th class="num" scope="col">Draft</th>
          <th scope="col">Series</th>
        </tr>
      </thead>
      <tbody>
        <xsl:choose>
          <xsl:when test="$type = 'EntryListBySailNo'">
            <xsl:apply-templates select="Entry" mode="list">
              <xsl:sort select="@SailNo" data-type="number"/>
              <xsl:sort select="@FullSailNo"/>
              <xsl:with-param name="handicapped" select="$handicapped"/>
            </xsl:apply-templates>
          </xsl:when>
          <xsl:otherwise>
            <xsl:apply-templates select="Entry" mode="list">
              <xsl:with-param name="handicapped" select="$handicapped"/>
            </xsl:apply-templates>
          </xsl:otherwise>
        </xsl:choose>
      </tbody>
    </table>
    </div>
  </xsl:template>

  <xsl:template match="Entry" mode="list">
    <xsl:param name="handicapped"/>
    <tr>
      <xsl:call-template name="name-cell">
        <xsl:with-param name="value" select="@BoatName"/>
        <xsl:with-param name="class">boat</xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="name-cell">
        <xsl:with-param name="value" select="@BoatType"/>
      </xsl:call-template>
      <td class="sail"><xsl:value-of select="@FullSailNo"/></td>
      <xsl:call-template name="name-cell">
        <xsl:with-param name="value" select="@Entrant"/>
      </xsl:call-template>
      <xsl:if test="$handicapped"><td class="num"><xsl:value-of select="@TCF"/></td></xsl:if>
      <td class="num"><xsl:value-of select="@LOA"/></td>
      <td class="num"><xsl:value-of select="@Draft"/></td>
      <td><xsl:value-of select="@SeriesEntrant"/></td>
    </tr>
  </xsl:template>

  <!-- The class sheet: boats in sail-number order with room for the finish, laps and notes. -->
  <xsl:template name="sheet">
    <xsl:variable name="handicapped" select="Entry[number(@TCF) != 1]"/>
    <div class="scroll">
    <table class="entries sheet">
      <thead>
        <tr>
          <th class="sail" scope="col">Sail no</th>
          <th class="boat" scope="col">Boat</th>
          <th scope="col">Type</th>
          <xsl:if test="$handicapped"><th class="num" scope="col">TCF</th></xsl:if>
          <th scope="col">Finish time</th>
          <th scope="col">Laps</th>
          <th scope="col">Notes</th>
        </tr>
      </thead>
      <tbody>
        <xsl:for-each select="Entry">
          <xsl:sort select="@SailNo" data-type="number"/>
          <xsl:sort select="@FullSailNo"/>
          <tr>
            <td class="sail"><xsl:value-of select="@FullSailNo"/></td>
            <xsl:call-template name="name-cell">
              <xsl:with-param name="value" select="@BoatName"/>
              <xsl:with-param name="class">boat</xsl:with-param>
            </xsl:call-template>
            <xsl:call-template name="name-cell">
              <xsl:with-param name="value" select="@BoatType"/>
            </xsl:call-template>
            <xsl:if test="$handicapped"><td class="num"><xsl:value-of select="@TCF"/></td></xsl:if>
            <td class="blank"></td>
            <td class="blank"></td>
            <td class="blank"></td>
          </tr>
        </xsl:for-each>
      </tbody>
    </table>
    </div>
  </xsl:template>
</xsl:stylesheet>

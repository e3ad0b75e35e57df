import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D

// The teleport's burst of sparks; the movement style places and turns it, then plays it.
ParticleSystem3D {
    id: effect

    function play() {
        emitter.burst(45)
    }

    SpriteParticle3D {
        id: spark
        sprite: Texture {
            sourceItem: Rectangle {
                width: 32
                height: 32
                radius: 16
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "white" }
                    GradientStop { position: 1.0; color: "#00ffffff" }
                }
            }
        }
        maxAmount: 300
        color: "#8fd8ff"
        colorVariation: Qt.vector4d(0.2, 0.2, 0.0, 0.0)
        blendMode: SpriteParticle3D.Screen
        fadeInDuration: 60
        fadeOutDuration: 300
        billboard: true
    }

    ParticleEmitter3D {
        id: emitter
        particle: spark
        emitRate: 0
        lifeSpan: 650
        lifeSpanVariation: 150
        particleScale: 0.28
        particleScaleVariation: 0.12
        particleEndScale: 0.05
        shape: ParticleShape3D { type: ParticleShape3D.Sphere; extents: Qt.vector3d(0.9, 0.9, 0.2) }
        velocity: VectorDirection3D {
            direction: Qt.vector3d(0, 0, 9)
            directionVariation: Qt.vector3d(3, 3, 3)
        }
    }
}
